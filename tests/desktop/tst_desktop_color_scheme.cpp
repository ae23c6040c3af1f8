// The desktop's light or dark style, read from a settings portal on a session bus of the test's own: the
// value at start (through ReadOne, or Read on an older portal), its changes while running, and light where
// no portal answers. The palette follows it only while the user's choice is to follow the desktop.

#include "desktop/desktop_color_scheme.h"
#include "support/fake_settings_portal.h"
#include "support/fake_tray_host.h"
#include "support/test_main.h"
#include "ui/appearance.h"

#include <QSignalSpy>

using namespace ostrel;
using ostrel::test::FakeSettingsPortal;
using ostrel::test::PrivateBus;

namespace {

// Each call uses a new connection name, because connectToBus returns the existing connection when
// a name is already taken. The counter is static, so names stay unique across all test functions.
QDBusConnection connectTo(const PrivateBus &bus) {
    static int connections = 0;
    return QDBusConnection::connectToBus(bus.address(), QStringLiteral("client %1").arg(++connections));
}

} // namespace

class DesktopColorSchemeTest : public QObject {
    Q_OBJECT

private slots:
    // Every test function uses the private bus, so the whole case stops if its daemon did not
    // start.
    void initTestCase() { QVERIFY2(m_bus.isRunning(), "dbus-daemon did not start"); }

    void readsTheSchemeAtStart_data() {
        QTest::addColumn<bool>("knowsReadOne");
        QTest::addColumn<uint>("scheme");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QStringList>("asked");
        const QString readOne = QStringLiteral("ReadOne org.freedesktop.appearance color-scheme");
        const QString read = QStringLiteral("Read org.freedesktop.appearance color-scheme");
        QTest::newRow("prefers dark") << true << 1u << true << QStringList{readOne};
        QTest::newRow("prefers light") << true << 2u << false << QStringList{readOne};
        QTest::newRow("no preference") << true << 0u << false << QStringList{readOne};
        // An older portal does not answer ReadOne, so the call log must show the fallback to Read
        // after it.
        QTest::newRow("older portal, prefers dark") << false << 1u << true << QStringList{readOne, read};
    }
    void readsTheSchemeAtStart() {
        QFETCH(bool, knowsReadOne);
        QFETCH(uint, scheme);
        QFETCH(bool, dark);
        FakeSettingsPortal portal(m_bus.address());
        QVERIFY(portal.isRegistered());
        portal.knowsReadOne = knowsReadOne;
        portal.colorScheme = scheme;

        DesktopColorScheme desktop(connectTo(m_bus));
        desktop.start();
        QFETCH(QStringList, asked);
        // The portal calls are asynchronous, so both checks retry until they pass or time out.
        QTRY_COMPARE(portal.asked(), asked);
        QTRY_COMPARE(desktop.prefersDark(), dark);
    }

    void followsChangesOfTheAppearanceGroupOnly() {
        FakeSettingsPortal portal(m_bus.address());
        DesktopColorScheme desktop(connectTo(m_bus));
        QSignalSpy changes(&desktop, &DesktopColorScheme::prefersDarkChanged);
        desktop.start();
        // Waits for the read at start to finish before any change is sent, so that read cannot
        // overwrite a later change.
        QTRY_COMPARE(portal.asked().size(), 1);

        portal.changeColorScheme(1);
        QTRY_VERIFY(desktop.prefersDark());
        // A change in another namespace must be ignored. That is why exactly two signals are
        // counted: one to dark and one back to light.
        portal.changeColorScheme(2, QStringLiteral("org.example.other"));
        portal.changeColorScheme(2);
        QTRY_VERIFY(!desktop.prefersDark());
        QCOMPARE(changes.size(), 2);
    }

    void staysLightWithoutPortalOrBus() {
        DesktopColorScheme withoutPortal(connectTo(m_bus));
        withoutPortal.start();
        // No connection is registered under this name, so this object has no bus to ask.
        DesktopColorScheme withoutBus(QDBusConnection(QStringLiteral("no such connection")));
        withoutBus.start();
        // Gives any late answer time to arrive before checking that both objects stayed light.
        QTest::qWait(100);
        QVERIFY(!withoutPortal.prefersDark());
        QVERIFY(!withoutBus.prefersDark());
    }

    // The palette: the user's choice wins; following the desktop turns over with it.
    void paletteFollowsTheDesktopOnlyWhenChosen() {
        FakeSettingsPortal portal(m_bus.address());
        portal.colorScheme = 1;
        Appearance appearance(ThemeChoice::Light);
        QSignalSpy turns(&appearance, &Appearance::darkChanged);
        // The portal is read at once, but the explicit Light choice keeps the palette light; the
        // short wait below gives a wrong switch time to show up.
        appearance.followDesktop(connectTo(m_bus));
        QTRY_COMPARE(portal.asked().size(), 1);
        QTest::qWait(50);
        QVERIFY(!appearance.isDark());

        appearance.setChoice(ThemeChoice::FollowDesktop);
        QTRY_VERIFY(appearance.isDark());
        portal.changeColorScheme(2);
        QTRY_VERIFY(!appearance.isDark());
        appearance.setChoice(ThemeChoice::Dark);
        QVERIFY(appearance.isDark());
        // Three turns: to dark when following the desktop, to light when the desktop changes, and
        // to dark on the explicit Dark choice.
        QCOMPARE(turns.size(), 3);
    }

private:
    // A private session bus shared by all test functions, so each one reaches only the test's own
    // fake portal.
    PrivateBus m_bus;
};

OSTREL_TEST_MAIN(DesktopColorSchemeTest)
#include "tst_desktop_color_scheme.moc"
