// The desktop shell with a tray host on the session bus (a private one): closing the window leaves the
// client in the tray, and the tray's Quit still ends it.

#include "app/navigator.h"
#include "desktop/desktop_shell.h"
#include "desktop/tray_menu.h"
#include "support/app_fixture.h"
#include "support/fake_tray_host.h"
#include "support/test_main.h"

#include <QDBusPendingCall>
#include <QDBusVariant>
#include <QQuickWindow>
#include <QTimer>

using namespace ostrel;
using namespace ostrel::test;

class DesktopShellTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY2(m_bus.isRunning(), "dbus-daemon did not start");
        // The shell finds the tray, and sends its notices, on the session bus: this test's own.
        qputenv("DBUS_SESSION_BUS_ADDRESS", m_bus.address().toUtf8());
        QVERIFY(QDBusConnection::sessionBus().isConnected());
    }

    // A quit closes every window first, and with a tray closing only hides: the tray's Quit must end the
    // event loop all the same.
    void closingHidesInTheTrayAndTheTraysQuitEndsTheClient() {
        FakeTrayHost host(m_bus.address(), true);
        AppFixture app(AppFixture::SignedIn);
        QQuickWindow window;
        DesktopShell shell(window, nullptr, {});
        QTRY_VERIFY(shell.hasTray());
        QTRY_COMPARE(host.items().size(), 1);

        window.close();
        QVERIFY(!window.isVisible());
        QVERIFY(shell.hasTray());

        QDBusMessage quit =
            QDBusMessage::createMethodCall(host.items().first(), QStringLiteral("/MenuBar"),
                                           QStringLiteral("com.canonical.dbusmenu"), QStringLiteral("Event"));
        quit << int(TrayMenu::Quit) << QStringLiteral("clicked") << QVariant::fromValue(QDBusVariant(0))
             << 0u;
        host.bus().asyncCall(quit);
        QTimer::singleShot(std::chrono::seconds(10), qApp, [] { QCoreApplication::exit(1); });
        QCOMPARE(QCoreApplication::exec(), 0);
    }

    // Clicks on the region entry while its list is open open no second list.
    void aTrayChoiceRunsOneAtATime() {
        FakeTrayHost host(m_bus.address(), true);
        AppFixture app(AppFixture::SignedIn);
        navigator().replaceAll(QStringLiteral("/main"));
        QQuickWindow window;
        DesktopShell shell(window, nullptr, {});
        QTRY_COMPARE(host.items().size(), 1);
        const auto clickRegion = [&host] {
            QDBusMessage click = QDBusMessage::createMethodCall(
                host.items().first(), QStringLiteral("/MenuBar"), QStringLiteral("com.canonical.dbusmenu"),
                QStringLiteral("Event"));
            click << int(TrayMenu::Region) << QStringLiteral("clicked")
                  << QVariant::fromValue(QDBusVariant(0)) << 0u;
            host.bus().call(click, QDBus::BlockWithGui, 5000);
            QTRY_COMPARE(navigator().currentRouteName(), "/nodes");
        };
        for (int click = 0; click < 3; ++click)
            clickRegion();
        QCOMPARE(navigator().routeNames(), (QStringList{"/main", "/nodes"}));
        // Once the list is closed, the entry opens it again.
        navigator().pop();
        QTRY_COMPARE(navigator().currentRouteName(), "/main");
        QTest::qWait(50); // the list's task ends on a later turn of the event loop
        clickRegion();
    }

private:
    PrivateBus m_bus;
};

OSTREL_TEST_MAIN(DesktopShellTest)
#include "tst_desktop_shell.moc"
