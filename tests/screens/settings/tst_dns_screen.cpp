// The DNS screen: the mode list after the first frame, the check marks, a choice applied at once while
// disconnected and after the restart notice while connected, the value in force applied again without a
// notice, an unknown stored address checking no row, and the over-VPN switches.

#include "app/app.h"
#include "app/navigator.h"
#include "screens/settings/dns_screen.h"
#include "support/app_fixture.h"
#include "support/task_outcome.h"
#include "support/test_main.h"

using namespace ostrel;
using namespace ostrel::test;
using namespace std::chrono_literals;
using List = DNSScreenState::ListKind;

namespace {

// One bool per row from the "selected" role, so all the check marks of a list compare in one
// check.
QList<bool> marks(const ListModelBase *rows) {
    QList<bool> marks;
    for (int row = 0; row < rows->rowCount(); ++row)
        marks << rows->value(row, "selected").toBool();
    return marks;
}

// Text of the notice shown when a DNS change is made while the tunnel is up.
const QString dnsRestartNotice =
    QStringLiteral("You need to restart the VPN connection for DNS settings to take effect");

} // namespace

class DNSScreenTest : public QObject {
    Q_OBJECT

    std::unique_ptr<AppFixture> app;

    // With NotDrawn, the test can see that the lists are still empty before the first frame.
    std::unique_ptr<DNSScreenState> openDNS(AppFixture::FirstFrame frame = AppFixture::Drawn) {
        return app->showScreen<DNSScreenState>(QStringLiteral("/dns"), frame);
    }

private slots:
    void init() {
        app = std::make_unique<AppFixture>();
        QVERIFY(app->isStarted());
        app->signIn(AppFixture::account());
    }

    void cleanup() { app.reset(); }

    // TCP_Override is the second mode row, so the marks are {false, true}. Quad9's secondary
    // address is row 2 of that list, and the primary mark on row 0 matches the default 8.8.8.8.
    // Both over-VPN switches start on.
    void listsAndMarksFollowTheFacade() {
        App().changeDNSMode(DNSMode::TCP_Override);
        App().changeSecondaryDNS(QStringLiteral("149.112.112.112"));
        auto screen = openDNS(AppFixture::NotDrawn);
        QCOMPARE(screen->modes()->rowCount(), 0);
        screen->firstFrameDrawn();
        const ListModelBase *modes = screen->modes();
        QCOMPARE(modes->rowCount(), 2);
        QCOMPARE(modes->value(0, "title").toString(), "Mode 1");
        QCOMPARE(modes->value(0, "description").toString(), "Slower, but more stable");
        QCOMPARE(modes->value(1, "description").toString(), "Faster, but less stable");
        QCOMPARE(marks(modes), (QList<bool>{false, true}));
        QCOMPARE(screen->primaryServers()->value(3, "title").toString(), "OpenDNS (208.67.222.222)");
        QCOMPARE(screen->secondaryServers()->value(2, "title").toString(), "Quad9 (149.112.112.112)");
        QCOMPARE(marks(screen->primaryServers()), (QList<bool>{true, false, false, false, false}));
        QCOMPARE(marks(screen->secondaryServers()), (QList<bool>{false, false, true, false, false}));
        QVERIFY(screen->isPrimaryOverVpn());
        QVERIFY(screen->isSecondaryOverVpn());
    }

    // An address that matches no row leaves all five rows unchecked. Choosing row 4 checks it and
    // stores 77.88.8.8.
    void unknownStoredAddressChecksNoRowUntilOneIsPicked() {
        App().changePrimaryDNS(QStringLiteral("10.0.0.53"));
        auto screen = openDNS();
        QCOMPARE(marks(screen->primaryServers()), QList<bool>(5, false));
        QVERIFY(waitForTask(screen->choose(List::Primary, 4)).finished);
        QCOMPARE(marks(screen->primaryServers()), (QList<bool>{false, false, false, false, true}));
        QCOMPARE(App().primaryDNS, "77.88.8.8");
    }

    // While disconnected, a choice shows no dialog and reaches both the facade and the stored
    // settings as soon as choose finishes.
    void disconnectedChoiceAppliesAtOnce() {
        auto screen = openDNS();
        QVERIFY(waitForTask(screen->choose(List::Secondary, 1)).finished);
        QVERIFY(app->dialogs.shown().isEmpty());
        QCOMPARE(App().secondaryDNS, "1.0.0.1");
        QCOMPARE(App().appSettings->getSecondaryDNS(), "1.0.0.1");
        QVERIFY(waitForTask(screen->choose(List::Mode, 1)).finished);
        QCOMPARE(App().dnsMode, DNSMode::TCP_Override);
        QCOMPARE(App().appSettings->getDNSMode(), DNSMode::TCP_Override);
    }

    // With the tunnel up, the check mark moves at once, but the facade keeps TCP_Fallback, the
    // first mode row, until the notice is pressed.
    void connectedChangeWaitsForTheRestartNotice() {
        bringTunnelUp(*app);
        auto screen = openDNS();
        auto chosen = startTask(screen->choose(List::Mode, 1));
        QVERIFY(app->dialogs.waitForShown(1));
        QCOMPARE(app->dialogs.top().text, dnsRestartNotice);
        QCOMPARE(marks(screen->modes()), (QList<bool>{false, true})); // marked before the notice
        QCOMPARE(App().dnsMode, DNSMode::TCP_Fallback);               // applied after it
        QVERIFY(app->dialogs.press(0));
        QVERIFY(waitUntilFinished(chosen));
        QCOMPARE(App().dnsMode, DNSMode::TCP_Override);
    }

    // Row 0 of each list is the value already in force, so choosing it again with the tunnel up
    // shows no notice and leaves the primary at 8.8.8.8.
    void valueInForceIsAppliedAgainWithoutNotice() {
        bringTunnelUp(*app);
        auto screen = openDNS();
        for (auto [list, index] : {std::pair{List::Mode, 0}, {List::Primary, 0}, {List::Secondary, 0}})
            QVERIFY(waitForTask(screen->choose(list, index)).finished);
        QVERIFY(app->dialogs.shown().isEmpty());
        QCOMPARE(App().primaryDNS, "8.8.8.8");
    }

    // Each switch flips only its own list. The facade field changes at once, and the stored
    // setting is awaited because it is written later. No notice is shown even with the tunnel up.
    void overVpnSwitchesApplyAtOnce() {
        bringTunnelUp(*app);
        auto screen = openDNS();
        screen->overVpnToggled(List::Primary, false);
        QVERIFY(!screen->isPrimaryOverVpn());
        QVERIFY(screen->isSecondaryOverVpn());
        QVERIFY(QTest::qWaitFor([] { return !App().appSettings->getIsPrimaryDNSOverVPN(); }, 2000));
        screen->overVpnToggled(List::Secondary, false);
        QVERIFY(!App().isSecondaryDNSOverVPN);
        QVERIFY(app->dialogs.shown().isEmpty());
    }

    // The pressed list and row are kept until release, which resets the index to -1.
    void pressedRowIsShadedUntilReleased() {
        auto screen = openDNS();
        screen->rowPressed(List::Secondary, 3);
        QCOMPARE(screen->pressedList(), int(List::Secondary));
        QCOMPARE(screen->pressedIndex(), 3);
        screen->rowReleased();
        QCOMPARE(screen->pressedIndex(), -1);
    }
};

OSTREL_TEST_MAIN(DNSScreenTest)
#include "tst_dns_screen.moc"
