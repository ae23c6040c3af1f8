// The tray icon on a D-Bus of its own (a private bus daemon), read and clicked as a desktop's tray host
// does: the watcher it registers with, the icon's pictures and tooltip, the menu's layout and its clicks.

#include "desktop/tray_dbus_types.h"
#include "desktop/tray_icon.h"
#include "support/fake_tray_host.h"
#include "support/task_outcome.h"
#include "support/test_main.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QImage>

using namespace ostrel;
using ostrel::test::awaitTask;
using ostrel::test::FakeTrayHost;
using ostrel::test::PrivateBus;

namespace {

// Records the signals the icon's objects send on the bus.
class SignalRecorder : public QObject {
    Q_OBJECT

public:
    // Revisions from each LayoutUpdated signal, in order of arrival;
    // hostHearsOfChangesOnlyWhenThereAreSome expects exactly one and compares it with GetLayout's.
    QList<uint> layoutRevisions;
    int newIcons = 0;

public slots:
    // The signal's second argument is the parent item; only the revision is kept.
    void layoutUpdated(uint revision, int) { layoutRevisions << revision; }
    void newIcon() { ++newIcons; }
};

// Tests build their views from this helper. The tooltip, the Disconnect action (enabled) and the
// disabled region entry are fixed; only the texts and the picture vary.
TrayView trayViewOf(const QString &actionText, const QString &regionText, TrayPicture picture) {
    TrayView view;
    view.picture = picture;
    // The first line becomes the tooltip title and the rest its text, with the tag escaped and the
    // newline sent as <br/>, as hostReadsTheIconItsPicturesAndTooltip checks.
    view.tooltip = QStringLiteral("Ostrel\nConnected\nRegion: <b>Japan</b>");
    view.action = TrayAction::Disconnect;
    view.actionText = actionText;
    view.actionEnabled = true;
    view.regionText = regionText;
    view.regionEnabled = false;
    return view;
}

// A call to the icon's menu, as the host makes it.
QDBusMessage menuCall(FakeTrayHost &host, const TrayIcon &tray, const QString &method,
                      const QVariantList &arguments) {
    // The menu object lives at /MenuBar on the icon's own service name; the reply message is
    // returned so callers can read its arguments.
    return host.call(tray.serviceName(), QStringLiteral("/MenuBar"), QStringLiteral("com.canonical.dbusmenu"),
                     method, arguments);
}

} // namespace

class TrayIconTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // The private daemon has to be running before anything else: every FakeTrayHost and the
        // icon's own connection are made from its address.
        QVERIFY2(m_daemon.isRunning(), "dbus-daemon did not start");
        // The connection gets the name "client" so cleanupTestCase can close it by name. It is
        // held by pointer so the object can be released before that close.
        m_bus = std::make_unique<QDBusConnection>(
            QDBusConnection::connectToBus(m_daemon.address(), QStringLiteral("client")));
        QVERIFY(m_bus->isConnected());
        // The tray's own D-Bus types must be registered before any reply is cast to them: pixmaps,
        // tooltips, menu items and menu events.
        registerTrayDBusTypes();
    }

    void cleanupTestCase() {
        // The connection object goes first, then the named bus connection is closed.
        m_bus.reset();
        QDBusConnection::disconnectFromBus(QStringLiteral("client"));
    }

    void availableOnlyWithAWatcherThatHasAHost() {
        // With nobody on the bus yet, the icon is not available.
        QVERIFY(!awaitTask(TrayIcon::isAvailable(*m_bus)));
        {
            // The false argument makes a watcher without a host, which still gives false; the
            // scope ends it before the full host below is made.
            FakeTrayHost withoutHost(m_daemon.address(), false);
            QVERIFY(!awaitTask(TrayIcon::isAvailable(*m_bus)));
        }
        FakeTrayHost host(m_daemon.address(), true);
        QVERIFY(awaitTask(TrayIcon::isAvailable(*m_bus)));
        // A connection name never opened gives a disconnected connection, and availability is then
        // false.
        QVERIFY(!awaitTask(TrayIcon::isAvailable(QDBusConnection(QStringLiteral("no such connection")))));
    }

    // Without its objects and name on the bus, no tray can show the icon: the client must know.
    void anIconThatCouldNotRegisterSaysSo() {
        TrayIcon registered(*m_bus);
        QVERIFY(registered.isRegistered());
        // The expected warning must be declared before the constructor emits it; the test fails if
        // it never appears.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("The tray icon could not be registered"));
        const TrayIcon unregistered(QDBusConnection(QStringLiteral("no such connection")));
        QVERIFY(!unregistered.isRegistered());
    }

    // Anything on the bus may call the menu: repeated ids are answered once, and a flood of clicks hands on
    // one click.
    void floodsOfIdsAndClicksCostOneAnswerAndOneClick() {
        FakeTrayHost host(m_daemon.address(), true);
        TrayIcon tray(*m_bus);
        tray.show(trayViewOf(QStringLiteral("Connect"), QStringLiteral("Region: Japan"),
                             TrayPicture::Disconnected));
        // There are 10000 copies of the region id plus 4242, an id the menu lacks. The single item
        // in the reply shows duplicates are collapsed and the unknown id is dropped.
        QList<int> ids(10000, int(TrayMenu::Region));
        ids << 4242;
        const QDBusMessage group =
            menuCall(host, tray, QStringLiteral("GetGroupProperties"),
                     {QVariant::fromValue(ids), QStringList(1000, QStringLiteral("label"))});
        const auto items = qdbus_cast<QList<TrayMenuItemProperties>>(group.arguments().value(0));
        QCOMPARE(items.size(), 1);
        QCOMPARE(items.first().properties.keys(), QStringList{"label"});

        QSignalSpy regions(&tray, &TrayIcon::regionChosen);
        const QList<TrayMenuEvent> clicks(
            10000, {int(TrayMenu::Region), QStringLiteral("clicked"), QDBusVariant(0), 0});
        menuCall(host, tray, QStringLiteral("EventGroup"), {QVariant::fromValue(clicks)});
        QTRY_COMPARE(regions.size(), 1);
        // QTRY returns at the first signal; the extra 50 ms wait shows no later ones follow.
        QTest::qWait(50);
        QCOMPARE(regions.size(), 1);
    }

    void hostReadsTheIconItsPicturesAndTooltip() {
        FakeTrayHost host(m_daemon.address(), true);
        TrayIcon tray(*m_bus);
        tray.show(trayViewOf(QStringLiteral("Disconnect"), QStringLiteral("Region: Japan"),
                             TrayPicture::Connected));
        // The icon registers with the watcher asynchronously, so the host's list is polled.
        QTRY_COMPARE(host.items(), QStringList{tray.serviceName()});

        const auto itemProperty = [&](const QString &name) {
            return host.property(tray.serviceName(), QStringLiteral("/StatusNotifierItem"),
                                 QStringLiteral("org.kde.StatusNotifierItem"), name);
        };
        QCOMPARE(itemProperty(QStringLiteral("Status")).toString(), "Active");
        QCOMPARE(qvariant_cast<QDBusObjectPath>(itemProperty(QStringLiteral("Menu"))).path(), "/MenuBar");

        const auto pixmaps = qdbus_cast<TrayIconPixmaps>(itemProperty(QStringLiteral("IconPixmap")));
        // The pixmaps come in three sizes, with the 64 px one last; its buffer holds 4 bytes per
        // pixel, 64*64*4 = 16384.
        QCOMPARE(pixmaps.size(), 3);
        const TrayIconPixmap &largest = pixmaps.last();
        QCOMPARE(largest.width, 64);
        QCOMPARE(largest.argb.size(), 64 * 64 * 4);
        // Network byte order: alpha, red, green, blue.
        const QImage picture =
            QImage(trayPictureUrl(TrayPicture::Connected)).convertToFormat(QImage::Format_ARGB32);
        const QRgb middle = picture.pixel(32, 32);
        // For pixel (32,32) in a 64-wide row-major buffer, the offset is (32*64+32)*4 = 8320.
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
        // This is compared without waiting, so the signal must already be out when the Activate
        // call returns.
        QCOMPARE(shown.size(), 1);
    }

    void hostReadsTheMenuAndItsClicksReachTheClient() {
        FakeTrayHost host(m_daemon.address(), true);
        TrayIcon tray(*m_bus);
        tray.show(trayViewOf(QStringLiteral("Disconnect"), QStringLiteral("Region: my_node"),
                             TrayPicture::Connected));

        // The arguments are parent 0, depth -1 (every level) and an empty property list (all
        // properties). The reply holds the revision first and the root item second.
        const QDBusMessage layout = menuCall(host, tray, QStringLiteral("GetLayout"), {0, -1, QStringList()});
        QCOMPARE(layout.type(), QDBusMessage::ReplyMessage);
        const auto menu = qdbus_cast<TrayMenuItem>(layout.arguments().at(1));
        QCOMPARE(menu.children.size(), 7);
        const auto entry = [&](int index) { return menu.children.at(index).properties; };
        QCOMPARE(entry(0).value("label").toString(), "Disconnect");
        QCOMPARE(entry(0).value("enabled").toBool(), true);
        // An underscore would be read as a keyboard mnemonic.
        QCOMPARE(entry(1).value("label").toString(), "Region: my__node");
        QCOMPARE(entry(1).value("enabled").toBool(), false);
        // No catalogue is installed here: the texts read as their keys.
        QCOMPARE(entry(2).value("label").toString(), "DesktopTrayCopyProxyAddressItem");
        QCOMPARE(entry(3).value("label").toString(), "DesktopTrayCopyProxyShellLineItem");
        QCOMPARE(entry(4).value("type").toString(), "separator");

        QSignalSpy actions(&tray, &TrayIcon::actionChosen);
        QSignalSpy copies(&tray, &TrayIcon::copyChosen);
        QSignalSpy quits(&tray, &TrayIcon::quitChosen);
        const QVariant noData = QVariant::fromValue(QDBusVariant(0));
        // Three events are sent: a click on the action, a click on the separator and a hover on
        // the action. Only the first counts, so actions ends at one.
        menuCall(host, tray, QStringLiteral("Event"),
                 {menu.children.at(0).id, QStringLiteral("clicked"), noData, 0u});
        menuCall(host, tray, QStringLiteral("Event"),
                 {menu.children.at(4).id, QStringLiteral("clicked"), noData, 0u});
        menuCall(host, tray, QStringLiteral("Event"),
                 {menu.children.at(0).id, QStringLiteral("hovered"), noData, 0u});
        QTRY_COMPARE(actions.size(), 1);
        QCOMPARE(actions.first().first().value<TrayAction>(), TrayAction::Disconnect);
        menuCall(host, tray, QStringLiteral("Event"),
                 {menu.children.at(3).id, QStringLiteral("clicked"), noData, 0u});
        QTRY_COMPARE(copies.size(), 1);
        QCOMPARE(copies.first().first().value<ProxyText>(), ProxyText::ShellLine);

        // The batch holds the quit item at index 6 and the id 42, which is unknown.
        const QList<TrayMenuEvent> events{
            {menu.children.at(6).id, QStringLiteral("clicked"), QDBusVariant(0), 0},
            {42, QStringLiteral("clicked"), QDBusVariant(0), 0}};
        const QDBusMessage unknown =
            menuCall(host, tray, QStringLiteral("EventGroup"), {QVariant::fromValue(events)});
        // EventGroup returns the ids it could not find; the quit click in the same batch is still
        // handled.
        QCOMPARE(qdbus_cast<QList<int>>(unknown.arguments().value(0)), QList<int>{42});
        QTRY_COMPARE(quits.size(), 1);
        // Neither the quit click nor the unknown id reached the action signal.
        QCOMPARE(actions.size(), 1);
    }

    void hostHearsOfChangesOnlyWhenThereAreSome() {
        FakeTrayHost host(m_daemon.address(), true);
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
        // Showing the same view again must send nothing, while the changed view sends one
        // LayoutUpdated and one NewIcon; the counts below prove both.
        tray.show(first);
        tray.show(trayViewOf(QStringLiteral("Disconnect"), QStringLiteral("Region: Japan"),
                             TrayPicture::Connected));
        QTRY_COMPARE(recorder.layoutRevisions.size(), 1);
        QTRY_COMPARE(recorder.newIcons, 1);
        const QDBusMessage layout = host.call(tray.serviceName(), QStringLiteral("/MenuBar"),
                                              QStringLiteral("com.canonical.dbusmenu"),
                                              QStringLiteral("GetLayout"), {0, -1, QStringList()});
        // The revision announced matches the one GetLayout now reports.
        QCOMPARE(layout.arguments().value(0).toUInt(), recorder.layoutRevisions.first());
    }

    // A restarted panel's new watcher knows no icons: the icon registers with it again.
    void iconRegistersAgainWithANewWatcher() {
        FakeTrayHost host(m_daemon.address(), true);
        TrayIcon tray(*m_bus);
        tray.show(trayViewOf(QStringLiteral("Connect"), QStringLiteral("Region: Japan"),
                             TrayPicture::Disconnected));
        QTRY_COMPARE(host.items().size(), 1);
        // These two calls play a panel restart. The count reaching 2 shows the icon registered
        // again once the new watcher appeared.
        host.leave();
        host.comeBack();
        QTRY_COMPARE(host.items().size(), 2);
    }

private:
    // The private dbus-daemon is shared by the icon's connection and every FakeTrayHost;
    // initTestCase stops the run if it is not running.
    PrivateBus m_daemon;
    std::unique_ptr<QDBusConnection> m_bus;
};

OSTREL_TEST_MAIN(TrayIconTest)
#include "tst_tray_icon.moc"
