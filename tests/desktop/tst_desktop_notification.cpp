// Desktop notifications on a session bus of the test's own, sent to a notification server that records
// them: a server that reads markup gets the text escaped (a region's name never becomes a link), one that
// does not gets it as it is.

#include "desktop/desktop_notification.h"
#include "support/fake_tray_host.h"
#include "support/test_main.h"

#include <QDBusConnection>

using namespace ostrel;
using ostrel::test::PrivateBus;

namespace {

class FakeNotificationServer : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    QStringList capabilities;
    QStringList bodies;

public slots:
    Q_SCRIPTABLE QStringList GetCapabilities() { return capabilities; }
    Q_SCRIPTABLE uint Notify(const QString &, uint, const QString &, const QString &, const QString &body,
                             const QStringList &, const QVariantMap &, int) {
        bodies << body;
        return uint(bodies.size());
    }
};

} // namespace

class DesktopNotificationTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY2(m_daemon.isRunning(), "dbus-daemon did not start");
        qputenv("DBUS_SESSION_BUS_ADDRESS", m_daemon.address().toUtf8());
        m_bus = std::make_unique<QDBusConnection>(
            QDBusConnection::connectToBus(m_daemon.address(), QStringLiteral("notifications")));
        QVERIFY(m_bus->registerObject(QStringLiteral("/org/freedesktop/Notifications"), &m_server,
                                      QDBusConnection::ExportScriptableContents));
        QVERIFY(m_bus->registerService(QStringLiteral("org.freedesktop.Notifications")));
    }

    void cleanupTestCase() {
        m_bus.reset();
        QDBusConnection::disconnectFromBus(QStringLiteral("notifications"));
    }

    void bodiesAreEscapedWhereMarkupIsRead_data() {
        QTest::addColumn<QStringList>("capabilities");
        QTest::addColumn<QString>("body");
        QTest::newRow("server reads markup")
            << QStringList{"body", "body-markup"}
            << "Connected to &lt;a href=&quot;x&quot;&gt;Oslo&lt;/a&gt; &amp; co";
        QTest::newRow("server shows text")
            << QStringList{"body"} << "Connected to <a href=\"x\">Oslo</a> & co";
    }
    void bodiesAreEscapedWhereMarkupIsRead() {
        QFETCH(QStringList, capabilities);
        m_server.capabilities = capabilities;
        m_server.bodies.clear();
        sendDesktopNotification(QStringLiteral("Connected to <a href=\"x\">Oslo</a> & co"));
        QTRY_COMPARE(m_server.bodies.size(), 1);
        QTEST(m_server.bodies.first(), "body");
    }

private:
    PrivateBus m_daemon;
    std::unique_ptr<QDBusConnection> m_bus;
    FakeNotificationServer m_server;
};

OSTREL_TEST_MAIN(DesktopNotificationTest)
#include "tst_desktop_notification.moc"
