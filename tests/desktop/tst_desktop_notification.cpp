// Desktop notifications on a session bus of the test's own, sent to a notification server that records
// them: a server that reads markup gets the text escaped (a region's name never becomes a link), one that
// does not gets it as it is.

#include "desktop/desktop_notification.h"
#include "support/fake_notification_server.h"
#include "support/fake_tray_host.h"
#include "support/test_main.h"

using namespace ostrel;
using ostrel::test::FakeNotificationServer;
using ostrel::test::PrivateBus;

class DesktopNotificationTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY2(m_daemon.isRunning(), "dbus-daemon did not start");
        qputenv("DBUS_SESSION_BUS_ADDRESS", m_daemon.address().toUtf8());
        m_server = std::make_unique<FakeNotificationServer>(m_daemon.address());
        QVERIFY(m_server->isRegistered());
    }

    void cleanupTestCase() { m_server.reset(); }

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
        m_server->capabilities = capabilities;
        const qsizetype before = m_server->received().size();
        sendDesktopNotification(QStringLiteral("Connected to <a href=\"x\">Oslo</a> & co"));
        QTRY_COMPARE(m_server->received().size(), before + 1);
        QTEST(m_server->received().last().body, "body");
    }

private:
    PrivateBus m_daemon;
    std::unique_ptr<FakeNotificationServer> m_server;
};

OSTREL_TEST_MAIN(DesktopNotificationTest)
#include "tst_desktop_notification.moc"
