// The tray icon on a D-Bus of its own (a private bus daemon), read and clicked as a desktop's tray host
// does: the watcher it registers with, the icon's pictures and tooltip, the menu's layout and its clicks.

#include "desktop/tray_dbus_types.h"
#include "desktop/tray_icon.h"
#include "support/test_main.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QImage>
#include <QMutex>
#include <QProcess>
#include <QThread>

using namespace ostrel;

namespace {

const QString watcherName = QStringLiteral("org.kde.StatusNotifierWatcher");

// A tray host's watcher. It lives on a thread of its own, so that the icon's blocking questions to it are
// answered while the test's thread waits.
class FakeWatcher : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierWatcher")
    Q_PROPERTY(bool IsStatusNotifierHostRegistered READ hostRegistered)

public:
    explicit FakeWatcher(bool hostRegistered) : m_hostRegistered(hostRegistered) {}
    bool hostRegistered() const { return m_hostRegistered; }
    QStringList items() const {
        QMutexLocker lock(&m_mutex);
        return m_items;
    }

public slots:
    Q_SCRIPTABLE void RegisterStatusNotifierItem(const QString &service) {
        QMutexLocker lock(&m_mutex);
        m_items << service;
    }

private:
    const bool m_hostRegistered;
    mutable QMutex m_mutex;
    QStringList m_items;
};

// The host's side of the bus: its watcher (when it has one) and its questions to the icon.
class FakeHost {
public:
    FakeHost(const QString &address, bool withHost)
        : m_bus(QDBusConnection::connectToBus(address, QStringLiteral("host%1").arg(++s_hosts))),
          m_watcher(withHost) {
        m_thread.start();
        m_watcher.moveToThread(&m_thread);
        comeBack();
    }
    ~FakeHost() {
        leave();
        // Ends on the test's thread, which is then its own.
        QMetaObject::invokeMethod(
            &m_watcher, [this] { m_watcher.moveToThread(QCoreApplication::instance()->thread()); },
            Qt::BlockingQueuedConnection);
        m_thread.quit();
        m_thread.wait();
        QDBusConnection::disconnectFromBus(m_bus.name());
    }

    // The watcher leaves the bus and comes back, as when the panel restarts. Objects are exported from
    // their own thread.
    void leave() {
        m_bus.unregisterService(watcherName);
        QMetaObject::invokeMethod(
            &m_watcher, [this] { m_bus.unregisterObject(QStringLiteral("/StatusNotifierWatcher")); },
            Qt::BlockingQueuedConnection);
    }
    void comeBack() {
        QMetaObject::invokeMethod(
            &m_watcher,
            [this] {
                m_bus.registerObject(QStringLiteral("/StatusNotifierWatcher"), &m_watcher,
                                     QDBusConnection::ExportScriptableContents |
                                         QDBusConnection::ExportAllProperties);
            },
            Qt::BlockingQueuedConnection);
        m_bus.registerService(watcherName);
    }

    QStringList items() const { return m_watcher.items(); }

    // A call to the icon's process, whose objects answer from the test's thread: the wait runs its events.
    QDBusMessage call(const QString &service, const QString &path, const QString &interface,
                      const QString &method, const QVariantList &arguments = {}) {
        QDBusMessage message = QDBusMessage::createMethodCall(service, path, interface, method);
        message.setArguments(arguments);
        return m_bus.call(message, QDBus::BlockWithGui, 5000);
    }
    QVariant property(const QString &service, const QString &path, const QString &interface,
                      const QString &name) {
        const QDBusMessage reply = call(service, path, QStringLiteral("org.freedesktop.DBus.Properties"),
                                        QStringLiteral("Get"), {interface, name});
        return reply.arguments().isEmpty() ? QVariant()
                                           : qvariant_cast<QDBusVariant>(reply.arguments().first()).variant();
    }
    QDBusConnection &bus() { return m_bus; }

private:
    static inline int s_hosts = 0;
    QDBusConnection m_bus;
    QThread m_thread;
    FakeWatcher m_watcher;
};

// Records the signals the icon's objects send on the bus.
class SignalRecorder : public QObject {
    Q_OBJECT

public:
    QList<uint> layoutRevisions;
    int newIcons = 0;

public slots:
    void layoutUpdated(uint revision, int) { layoutRevisions << revision; }
    void newIcon() { ++newIcons; }
};

TrayView trayViewOf(const QString &actionText, const QString &regionText, TrayPicture picture) {
    TrayView view;
    view.picture = picture;
    view.tooltip = QStringLiteral("Ostrel\nConnected\nRegion: <b>Japan</b>");
    view.action = TrayAction::Disconnect;
    view.actionText = actionText;
    view.actionEnabled = true;
    view.regionText = regionText;
    view.regionEnabled = false;
    return view;
}

} // namespace

class TrayIconTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        m_daemon.start(
            QStringLiteral("dbus-daemon"),
            {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
        QVERIFY2(m_daemon.waitForReadyRead(10000), "dbus-daemon did not start");
        m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
        m_bus = std::make_unique<QDBusConnection>(
            QDBusConnection::connectToBus(m_address, QStringLiteral("client")));
        QVERIFY(m_bus->isConnected());
        registerTrayDBusTypes();
    }

    void cleanupTestCase() {
        m_bus.reset();
        QDBusConnection::disconnectFromBus(QStringLiteral("client"));
        m_daemon.kill();
        m_daemon.waitForFinished();
    }

    void availableOnlyWithAWatcherThatHasAHost() {
        QVERIFY(!TrayIcon::isAvailable(*m_bus));
        {
            FakeHost withoutHost(m_address, false);
            QVERIFY(!TrayIcon::isAvailable(*m_bus));
        }
        FakeHost host(m_address, true);
        QVERIFY(TrayIcon::isAvailable(*m_bus));
        QVERIFY(!TrayIcon::isAvailable(QDBusConnection(QStringLiteral("no such connection"))));
    }

    void hostReadsTheIconItsPicturesAndTooltip() {
        FakeHost host(m_address, true);
        TrayIcon tray(*m_bus);
        tray.show(trayViewOf(QStringLiteral("Disconnect"), QStringLiteral("Region: Japan"),
                             TrayPicture::Connected));
        QTRY_COMPARE(host.items(), QStringList{tray.serviceName()});

        const auto itemProperty = [&](const QString &name) {
            return host.property(tray.serviceName(), QStringLiteral("/StatusNotifierItem"),
                                 QStringLiteral("org.kde.StatusNotifierItem"), name);
        };
        QCOMPARE(itemProperty(QStringLiteral("Status")).toString(), "Active");
        QCOMPARE(qvariant_cast<QDBusObjectPath>(itemProperty(QStringLiteral("Menu"))).path(), "/MenuBar");

        const auto pixmaps = qdbus_cast<TrayIconPixmaps>(itemProperty(QStringLiteral("IconPixmap")));
        QCOMPARE(pixmaps.size(), 3);
        const TrayIconPixmap &largest = pixmaps.last();
        QCOMPARE(largest.width, 64);
        QCOMPARE(largest.argb.size(), 64 * 64 * 4);
        // Network byte order: alpha, red, green, blue.
        const QImage picture =
            QImage(trayPictureUrl(TrayPicture::Connected)).convertToFormat(QImage::Format_ARGB32);
        const QRgb middle = picture.pixel(32, 32);
        const qsizetype at = (32 * 64 + 32) * 4;
        QCOMPARE(quint8(largest.argb[at]), quint8(qAlpha(middle)));
        QCOMPARE(quint8(largest.argb[at + 1]), quint8(qRed(middle)));
        QCOMPARE(quint8(largest.argb[at + 3]), quint8(qBlue(middle)));

        const auto toolTip = qdbus_cast<TrayToolTip>(itemProperty(QStringLiteral("ToolTip")));
        QCOMPARE(toolTip.title, "Ostrel");
        QCOMPARE(toolTip.text, "Connected<br/>Region: &lt;b&gt;Japan&lt;/b&gt;");

        QSignalSpy shown(&tray, &TrayIcon::showWindowChosen);
        host.call(tray.serviceName(), QStringLiteral("/StatusNotifierItem"),
                  QStringLiteral("org.kde.StatusNotifierItem"), QStringLiteral("Activate"), {0, 0});
        QCOMPARE(shown.size(), 1);
    }

    void hostReadsTheMenuAndItsClicksReachTheClient() {
        FakeHost host(m_address, true);
        TrayIcon tray(*m_bus);
        tray.show(trayViewOf(QStringLiteral("Disconnect"), QStringLiteral("Region: my_node"),
                             TrayPicture::Connected));
        const auto menuCall = [&](const QString &method, const QVariantList &arguments) {
            return host.call(tray.serviceName(), QStringLiteral("/MenuBar"),
                             QStringLiteral("com.canonical.dbusmenu"), method, arguments);
        };

        const QDBusMessage layout = menuCall(QStringLiteral("GetLayout"), {0, -1, QStringList()});
        QCOMPARE(layout.type(), QDBusMessage::ReplyMessage);
        const auto menu = qdbus_cast<TrayMenuItem>(layout.arguments().at(1));
        QCOMPARE(menu.children.size(), 5);
        const auto entry = [&](int index) { return menu.children.at(index).properties; };
        QCOMPARE(entry(0).value("label").toString(), "Disconnect");
        QCOMPARE(entry(0).value("enabled").toBool(), true);
        // An underscore would be read as a keyboard mnemonic.
        QCOMPARE(entry(1).value("label").toString(), "Region: my__node");
        QCOMPARE(entry(1).value("enabled").toBool(), false);
        QCOMPARE(entry(2).value("type").toString(), "separator");

        QSignalSpy actions(&tray, &TrayIcon::actionChosen);
        QSignalSpy quits(&tray, &TrayIcon::quitChosen);
        const QVariant noData = QVariant::fromValue(QDBusVariant(0));
        menuCall(QStringLiteral("Event"), {menu.children.at(0).id, QStringLiteral("clicked"), noData, 0u});
        menuCall(QStringLiteral("Event"), {menu.children.at(2).id, QStringLiteral("clicked"), noData, 0u});
        menuCall(QStringLiteral("Event"), {menu.children.at(0).id, QStringLiteral("hovered"), noData, 0u});
        QTRY_COMPARE(actions.size(), 1);
        QCOMPARE(actions.first().first().value<TrayAction>(), TrayAction::Disconnect);

        const QList<TrayMenuEvent> events{
            {menu.children.at(4).id, QStringLiteral("clicked"), QDBusVariant(0), 0},
            {42, QStringLiteral("clicked"), QDBusVariant(0), 0}};
        const QDBusMessage unknown = menuCall(QStringLiteral("EventGroup"), {QVariant::fromValue(events)});
        QCOMPARE(qdbus_cast<QList<int>>(unknown.arguments().value(0)), QList<int>{42});
        QTRY_COMPARE(quits.size(), 1);
        QCOMPARE(actions.size(), 1);
    }

    void hostHearsOfChangesOnlyWhenThereAreSome() {
        FakeHost host(m_address, true);
        TrayIcon tray(*m_bus);
        const TrayView first =
            trayViewOf(QStringLiteral("Connect"), QStringLiteral("Region: Japan"), TrayPicture::Disconnected);
        tray.show(first);
        SignalRecorder recorder;
        QVERIFY(host.bus().connect(tray.serviceName(), QStringLiteral("/MenuBar"),
                                   QStringLiteral("com.canonical.dbusmenu"), QStringLiteral("LayoutUpdated"),
                                   &recorder, SLOT(layoutUpdated(uint, int))));
        QVERIFY(host.bus().connect(tray.serviceName(), QStringLiteral("/StatusNotifierItem"),
                                   QStringLiteral("org.kde.StatusNotifierItem"), QStringLiteral("NewIcon"),
                                   &recorder, SLOT(newIcon())));
        tray.show(first);
        tray.show(trayViewOf(QStringLiteral("Disconnect"), QStringLiteral("Region: Japan"),
                             TrayPicture::Connected));
        QTRY_COMPARE(recorder.layoutRevisions.size(), 1);
        QTRY_COMPARE(recorder.newIcons, 1);
        const QDBusMessage layout = host.call(tray.serviceName(), QStringLiteral("/MenuBar"),
                                              QStringLiteral("com.canonical.dbusmenu"),
                                              QStringLiteral("GetLayout"), {0, -1, QStringList()});
        QCOMPARE(layout.arguments().value(0).toUInt(), recorder.layoutRevisions.first());
    }

    // A restarted panel's new watcher knows no icons: the icon registers with it again.
    void iconRegistersAgainWithANewWatcher() {
        FakeHost host(m_address, true);
        TrayIcon tray(*m_bus);
        tray.show(trayViewOf(QStringLiteral("Connect"), QStringLiteral("Region: Japan"),
                             TrayPicture::Disconnected));
        QTRY_COMPARE(host.items().size(), 1);
        host.leave();
        host.comeBack();
        QTRY_COMPARE(host.items().size(), 2);
    }

private:
    QProcess m_daemon;
    QString m_address;
    std::unique_ptr<QDBusConnection> m_bus;
};

OSTREL_TEST_MAIN(TrayIconTest)
#include "tst_tray_icon.moc"
