// The main screen's rules: the duration and traffic texts, the connect flow with its busy flag, the
// statistics row per platform. The state is driven directly, over the real facade, navigator and
// connection service against fakes of the remote and background services.

#include "api/models/app_update_data.h"
#include "app/app.h"
#include "app/events.h"
#include "app/navigator.h"
#include "screens/connect/main_screen.h"
#include "screens/connect/node_list_screen.h"
#include "service/vpn_service.h"
#include "support/app_fixture.h"
#include "support/log_capture.h"
#include "support/task_outcome.h"
#include "support/test_main.h"

using namespace ostrel;
using namespace ostrel::test;
using namespace std::chrono_literals;
using Look = MainScreenState::ConnectButtonLook;

namespace {

const QByteArray emptyProxyTokenReply = R"({"success": true, "data": {"proxyToken": ""}})";

// A main screen on top of the route stack, as the splash screen leaves it.
std::unique_ptr<MainScreenState> openMainScreen() {
    // Replacing the whole stack leaves "/main" as the only route, and the screen is then attached
    // to that route object, so route-dependent behaviour such as the refresh when it is uncovered
    // and the advertisement on top of it has a route to act on.
    navigator().replaceAll(QStringLiteral("/main"));
    auto screen = std::make_unique<MainScreenState>();
    screen->attachRoute(navigator().currentRoute());
    return screen;
}

bool waitForRoute(const QString &name) {
    // Polls the navigator for up to 3000 ms, so a route pushed from a running task's continuation
    // still counts once the event loop has delivered it.
    return QTest::qWaitFor([&] { return navigator().currentRouteName() == name; }, 3000);
}

} // namespace

class MainScreenTest : public QObject {
    Q_OBJECT

private slots:
    void formatDuration_data() {
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<QString>("text");
        // Seconds are split into hours, minutes and seconds, each padded to two digits, so 3661 s
        // gives 1 h, 1 min and 1 s, which reads as "01:01:01".
        QTest::newRow("nothing yet") << qint64(0) << "00:00:00";
        QTest::newRow("one minute less a second") << qint64(59) << "00:00:59";
        QTest::newRow("one of each") << qint64(3661) << "01:01:01";
        QTest::newRow("one hour") << qint64(3600) << "01:00:00";
        QTest::newRow("a day less a second") << qint64(86399) << "23:59:59";
        // The hour field is not capped at 24 or at two digits: 360000 s divided by 3600 is 100
        // hours, shown as "100:00:00".
        QTest::newRow("hours are not bounded") << qint64(360000) << "100:00:00";
    }
    void formatDuration() {
        QFETCH(qint64, seconds);
        QFETCH(QString, text);
        QCOMPARE(MainScreenState::formatDuration(seconds), text);
    }

    void formatTraffic_data() {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("text");
        // The divisor is 1024000 bytes, not 1048576, and one decimal is kept with rounding: 51199
        // / 1024000 is about 0.04999 and shows as "0.0", while 51200 / 1024000 = 0.05 and rounds
        // up to "0.1".
        QTest::newRow("nothing") << qint64(0) << "0.0 MB";
        QTest::newRow("below half a tenth") << qint64(51199) << "0.0 MB";
        QTest::newRow("half a tenth rounds up") << qint64(51200) << "0.1 MB";
        // 1048576 / 1024000 = 1.024, which still rounds to "1.0", so a binary megabyte and the
        // service's megabyte look the same.
        QTest::newRow("a binary megabyte") << qint64(1048576) << "1.0 MB";
        QTest::newRow("the service's megabyte") << qint64(1024000) << "1.0 MB";
        QTest::newRow("three and a half") << qint64(3584000) << "3.5 MB";
        QTest::newRow("ten") << qint64(10240000) << "10.0 MB";
        QTest::newRow("large") << qint64(1024000) * 12345 << "12345.0 MB";
        // The extremes must not overflow: 9223372036854775807 / 1024000 is about 9007199254740.99,
        // shown as "9007199254741.0", and the minimum mirrors it with a minus sign.
        QTest::newRow("largest count") << std::numeric_limits<qint64>::max() << "9007199254741.0 MB";
        QTest::newRow("smallest count") << std::numeric_limits<qint64>::min() << "-9007199254741.0 MB";
    }
    void formatTraffic() {
        QFETCH(qint64, bytes);
        QFETCH(QString, text);
        QCOMPARE(MainScreenState::formatTraffic(bytes), text);
    }

    void statisticsWithoutStartDateShowNoTime() {
        AppFixture app;
        QVERIFY(app.isStarted());
        auto screen = openMainScreen();
        const qint64 now = app.clock().now().toMSecsSinceEpoch();

        screen->onVpnStats(
            VpnStats{.bytesIn = 2048000, .bytesOut = 51200, .connectionStartDate = now - 3725000});
        QCOMPARE(screen->durationText(), "01:02:05");
        QCOMPARE(screen->downloadText(), "2.0 MB");
        QCOMPARE(screen->uploadText(), "0.1 MB");

        // Without a start date the duration falls back to zero instead of keeping the previous
        // "01:02:05".
        screen->onVpnStats(VpnStats{.bytesIn = 0, .bytesOut = 0, .connectionStartDate = std::nullopt});
        QCOMPARE(screen->durationText(), "00:00:00");
        // A tick that changes no text leaves the screen alone.
        QSignalSpy changes(screen.get(), &MainScreenState::statsChanged);
        // This tick repeats the previous one exactly, so statsChanged is only emitted when a text
        // actually differs.
        screen->onVpnStats(VpnStats{.bytesIn = 0, .bytesOut = 0, .connectionStartDate = std::nullopt});
        QCOMPARE(changes.count(), 0);
        // A start date a little ahead of this computer's clock is no negative time.
        screen->onVpnStats(VpnStats{.connectionStartDate = now + 4000});
        QCOMPARE(screen->durationText(), "00:00:00");
        // Dates at the ends of the range stop there instead of overflowing.
        screen->onVpnStats(VpnStats{.connectionStartDate = std::numeric_limits<qint64>::min()});
        QCOMPARE(screen->durationText(), "2562047788015:12:55");
        // The largest date lies far ahead of the clock, so like the 4 s case it clamps to zero.
        screen->onVpnStats(VpnStats{.connectionStartDate = std::numeric_limits<qint64>::max()});
        QCOMPARE(screen->durationText(), "00:00:00");
    }

    void trafficColumnsOnlyOnPhonesWithStatisticsOn_data() {
        QTest::addColumn<QByteArray>("platform");
        QTest::addColumn<bool>("statisticsOn");
        QTest::addColumn<bool>("shown");
        QTest::newRow("macOS, on") << QByteArray("macos") << true << false;
        QTest::newRow("Windows, on") << QByteArray("windows") << true << false;
        QTest::newRow("Linux, on") << QByteArray("linux") << true << false;
        // The traffic columns need both Android and the stored statistics setting. The support
        // link depends on the platform alone, as the last comparison checks.
        QTest::newRow("Android, on") << QByteArray("android") << true << true;
        QTest::newRow("Android, off") << QByteArray("android") << false << false;
    }
    void trafficColumnsOnlyOnPhonesWithStatisticsOn() {
        QFETCH(QByteArray, platform);
        QFETCH(bool, statisticsOn);
        QFETCH(bool, shown);
        AppFixture app({.platform = platform});
        QVERIFY(app.isStarted());
        // The setting is awaited before the screen opens, so the screen reads the new value when
        // it is constructed.
        awaitTask(App().appSettings->setShowVpnStats(statisticsOn));
        auto screen = openMainScreen();
        QCOMPARE(screen->isTrafficShown(), shown);
        QCOMPARE(screen->isSupportLinkShown(), platform == "android");
    }

    void connectedStateShowsDisconnectCaptionAndStatistics() {
        AppFixture app;
        QVERIFY(app.isStarted());
        auto screen = openMainScreen();
        QCOMPARE(screen->connectButtonLook(), Look::Connect);
        QVERIFY(!screen->isStatsShown());

        // The background service starts proxying: within one monitor tick the screen follows.
        const qint64 started = app.clock().now().toMSecsSinceEpoch() - 42000;
        // The fake service answers the stats poll with a start time 42 s in the past. After the 1
        // s advance, the next monitor tick shows the state as Connected, and the duration is 42 +
        // 1 = 43 s.
        app.service.answer("/proxy_stats", QByteArray::number(started));
        app.clock().advance(1s);
        QVERIFY(QTest::qWaitFor([&] { return screen->shownState() == VpnState::Connected; }, 3000));
        QCOMPARE(screen->connectButtonLook(), Look::Disconnect);
        QVERIFY(screen->isStatsShown());
        QVERIFY(QTest::qWaitFor([&] { return screen->durationText() == "00:00:43"; }, 3000));
    }

    void disconnectingPressRunsTheFlowAndChangesNothing() {
        AppFixture app({.platform = "android"});
        QVERIFY(app.isStarted());
        app.signIn(AppFixture::account());
        App().selectNode(AppFixture::node("de-1", "Frankfurt", "DE"));
        auto screen = openMainScreen();
        // The native side reports Disconnecting as a pushed event, not as a reply to a call, and
        // the screen shows it with the Stopping look.
        app.native->pushEvent("vpn_state", QStringLiteral("Disconnecting"));
        QVERIFY(QTest::qWaitFor([&] { return screen->shownState() == VpnState::Disconnecting; }, 3000));
        QCOMPARE(screen->connectButtonLook(), Look::Stopping);
        // Calls made while the fixture started are cleared, so the empty check on "vpn_channel"
        // below only sees what the press itself caused.
        app.native->clearCalls();

        QSignalSpy connectionChanged(screen.get(), &MainScreenState::connectionChanged);
        awaitTask(screen->connectButtonClicked());
        // The busy flag is raised and lowered around the flow even though it starts nothing, so at
        // least two changes are emitted.
        QVERIFY(connectionChanged.count() >= 2); // busy, then usable again
        QVERIFY(!screen->isBusy());
        QCOMPARE(screen->connectButtonLook(), Look::Stopping);
        QVERIFY(app.native->callsOn("vpn_channel").isEmpty());
        QVERIFY(app.api.requests().isEmpty());
        QCOMPARE(navigator().routeNames(), QStringList{"/main"});
    }

    void expiredTrialOpensThePurchaseScreenAndStartsNothing() {
        AppFixture app;
        QVERIFY(app.isStarted());
        // A free account passed as expired. The screen turns it into the TrialExpired notice, and
        // a press must go to purchasing before any token request or proxy start.
        app.signIn(AppFixture::account(AccountType::FREE, true));
        App().selectNode(AppFixture::node("de-1", "Frankfurt", "DE"));
        auto screen = openMainScreen();
        QCOMPARE(screen->accountNotice(), MainScreenState::AccountNotice::TrialExpired);

        awaitTask(screen->connectButtonClicked());
        QCOMPARE(navigator().currentRouteName(), "/purchase");
        QVERIFY(!screen->isBusy());
        QVERIFY(app.api.requestsTo("/account/proxytoken2").isEmpty());
        QVERIFY(app.service.requestsTo("/enable_proxy").isEmpty());
    }

    void withoutNodeTheListOpensFirstAndClosingItLeavesTheButtonUsable() {
        AppFixture app;
        QVERIFY(app.isStarted());
        app.signIn(AppFixture::account());
        auto screen = openMainScreen();

        // startTask keeps the press running without waiting for it. The press stays suspended
        // while the node list is open, which is why the busy flag and the Busy look can be seen
        // here.
        auto pressed = startTask(screen->connectButtonClicked());
        QVERIFY(waitForRoute("/nodes"));
        QVERIFY(screen->isBusy());
        QCOMPARE(screen->connectButtonLook(), Look::Busy);
        const auto arguments = navigator().currentRoute()->arguments().value<NodeListArguments>();
        // No node is chosen, so the list opens without a preselected id.
        QVERIFY(!arguments.selectedNodeIdName);
        // A second press while the first is handled does nothing.
        QVERIFY(waitForTask(screen->connectButtonClicked()).finished);
        QCOMPARE(navigator().depth(), 2);

        // Popping without a result is the same as closing the list. The pending press then ends
        // without a node, without a token request and without a start.
        navigator().pop();
        QVERIFY(waitUntilFinished(pressed));
        QVERIFY(!screen->isBusy());
        QCOMPARE(screen->connectButtonLook(), Look::Connect);
        QVERIFY(!App().hasSelectedNode());
        QVERIFY(app.api.requestsTo("/account/proxytoken2").isEmpty());
        QVERIFY(app.service.requestsTo("/enable_proxy").isEmpty());
    }

    void chosenNodeIsKeptAndConnected() {
        AppFixture app;
        QVERIFY(app.isStarted());
        app.signIn(AppFixture::account());
        app.api.on("POST", "/account/proxytoken2", HttpResponse::json(proxyTokenReply));
        auto screen = openMainScreen();

        auto pressed = startTask(screen->connectButtonClicked());
        QVERIFY(waitForRoute("/nodes"));
        // The node given to pop is the list's result. The press selects it and goes on to connect.
        navigator().pop(QVariant::fromValue(AppFixture::node("jp-1", "Tokyo", "JP")));
        QVERIFY(waitUntilFinished(pressed));
        QCOMPARE(App().selectedNode->idname, "jp-1");
        QCOMPARE(screen->nodeName(), "Tokyo");
        QCOMPARE(screen->nodeFlag(), QUrl("qrc:/assets/images/countries/jp.png"));
        QVERIFY(app.service.waitForRequests(1));
        QVERIFY(QTest::qWaitFor([&] { return !app.service.requestsTo("/enable_proxy").isEmpty(); }, 3000));
        const auto start = app.service.requestsTo("/enable_proxy").first().json();
        // The request that starts the proxy must carry the token from the stubbed proxy token
        // reply.
        QCOMPARE(start.dump().find("pt-1") != std::string::npos, true);
    }

    void emptyProxyTokenStopsInsteadOfStarting() {
        AppFixture app;
        QVERIFY(app.isStarted());
        app.signIn(AppFixture::account());
        App().selectNode(AppFixture::node("de-1", "Frankfurt", "DE"));
        // The reply reports success but carries an empty token. The flow then asks the service to
        // disable the proxy, once, and never to enable it.
        app.api.on("POST", "/account/proxytoken2", HttpResponse::json(emptyProxyTokenReply));
        auto screen = openMainScreen();

        awaitTask(screen->connectButtonClicked());
        QVERIFY(!screen->isBusy());
        QCOMPARE(app.api.requestsTo("/account/proxytoken2").size(), 1);
        QCOMPARE(app.service.requestsTo("/disable_proxy").size(), 1);
        QVERIFY(app.service.requestsTo("/enable_proxy").isEmpty());
    }

    void failedProxyTokenRequestOnlyClearsTheBusyFlag() {
        AppFixture app;
        QVERIFY(app.isStarted());
        app.signIn(AppFixture::account());
        App().selectNode(AppFixture::node("de-1", "Frankfurt", "DE"));
        app.api.on("POST", "/account/proxytoken2",
                   HttpResponse::json(R"({"success": false, "code": "AccessDenied", "message": "No"})"));
        auto screen = openMainScreen();

        // The task finishes without an error even though the token request failed. The failure
        // only goes to the reporter: no dialog opens, no route changes and nothing starts.
        const auto outcome = waitForTask(screen->connectButtonClicked());
        QVERIFY(outcome.finished && !outcome.error);
        QVERIFY(!screen->isBusy());
        QVERIFY(app.reporter.exceptions.last().contains("AccessDenied"));
        QVERIFY(app.dialogs.shown().isEmpty());
        QCOMPARE(navigator().routeNames(), QStringList{"/main"});
        QVERIFY(app.service.requestsTo("/enable_proxy").isEmpty());
    }

    void expiredProAccountShowsItsBadgeAndNoticeAndOpensThePurchaseScreen() {
        AppFixture app;
        QVERIFY(app.isStarted());
        app.signIn(AppFixture::account(AccountType::PRO, true));
        App().selectNode(AppFixture::node("us-pro", "New York", "US", VpnNodeType::PRO));
        auto screen = openMainScreen();
        QCOMPARE(screen->topBadge(), MainScreenState::TopBadge::ProBadge);
        QCOMPARE(screen->accountNotice(), MainScreenState::AccountNotice::ProExpired);

        // The expiry check comes first: the purchase screen, and the node stays chosen.
        awaitTask(screen->connectButtonClicked());
        QCOMPARE(navigator().currentRouteName(), "/purchase");
        // The selected node is not cleared by the expiry redirect.
        QCOMPARE(App().selectedNode->idname, "us-pro");
    }

    void firstFrameShowsTheAdvertisementWhenDue() {
        AppFixture app;
        QVERIFY(app.isStarted());
        // The advertisement is stored before the screen opens, so the first drawn frame finds it
        // due and pushes "/ad" as a fading route.
        awaitTask(App().appSettings->saveSplashScreenAd(
            SplashScreenAd{.imageUrl = QStringLiteral("http://127.0.0.1:9/ad.png"), .hideDelayInSec = 5}));
        auto screen = openMainScreen();
        screen->firstFrameDrawn();
        QCOMPARE(navigator().routeNames(), (QStringList{"/main", "/ad"}));
        QVERIFY(navigator().currentRoute()->fades());

        // Due again (no interval): the advertisement on top is replaced, not stacked.
        QVERIFY(screen->checkIfNeedToShowAd());
        // Still two routes: the check swaps the "/ad" on top instead of pushing a second one.
        QCOMPARE(navigator().routeNames(), (QStringList{"/main", "/ad"}));
    }

    void anUnreadableStoredAdvertisementIsReportedAndNotShown() {
        AppFixture app;
        QVERIFY(app.isStarted());
        app.signIn(AppFixture::account());
        // The account refresh fails with status 500, so the unreadable stored advertisement is
        // never replaced by fresh data during the test.
        app.api.on("POST", "/account", HttpResponse::json("{}", 500)); // the refresh cannot replace it
        {
            // The value is written straight into the app's settings file. The scope ends before
            // the screen opens, so QSettings has written it out by then.
            QSettings stored(app.folder.filePath("Ostrel.conf"), QSettings::IniFormat);
            stored.setValue("SplashScreenAd", "not JSON");
        }
        auto screen = openMainScreen();
        screen->firstFrameDrawn();
        QCOMPARE(navigator().routeNames(), QStringList{"/main"});
        // The refresh's failed https attempts are reported too; the advertisement is reported once per check.
        const auto adReports = [&] { return app.reporter.exceptions.filter("parse error").size(); };
        // The check found the stored value unreadable, reported it once and showed nothing.
        QCOMPARE(adReports(), 1);

        // Back in the foreground: the check runs again from the application's state change.
        emit qGuiApp->applicationStateChanged(Qt::ApplicationInactive);
        emit qGuiApp->applicationStateChanged(Qt::ApplicationActive);
        QVERIFY(app.api.waitForRequests(1));
        // Waiting for the account update to finish makes sure the second check has run before the
        // report count is read.
        QVERIFY(QTest::qWaitFor([] { return !App().isUpdatingAccount; }, 3000));
        QCOMPARE(navigator().routeNames(), QStringList{"/main"});
        QCOMPARE(adReports(), 2);
    }

    void accountUpdateStopsTheTunnelOfAnExpiredAccount() {
        AppFixture app;
        QVERIFY(app.isStarted());
        app.signIn(AppFixture::account());
        auto screen = openMainScreen();
        // An update for an account that has not expired must leave the tunnel alone. The short
        // wait gives an unwanted disable request time to show up.
        App().eventBus.fire(AccountUpdatedEvent{});
        QTest::qWait(100);
        QVERIFY(app.service.requestsTo("/disable_proxy").isEmpty());

        // The account is swapped for an expired pro one before the second event, so the screen's
        // handler sees the expiry and asks the service to disable the proxy.
        App().account = AppFixture::account(AccountType::PRO, true);
        QSignalSpy accountChanged(screen.get(), &MainScreenState::accountChanged);
        App().eventBus.fire(AccountUpdatedEvent{});
        QVERIFY(accountChanged.wait(2000));
        QCOMPARE(screen->accountNotice(), MainScreenState::AccountNotice::ProExpired);
        QVERIFY(app.service.waitForRequests(1));
        QVERIFY(QTest::qWaitFor([&] { return app.service.requestsTo("/disable_proxy").size() == 1; }, 3000));
    }

    void uncoveredScreenRefreshesTheAccount() {
        AppFixture app;
        QVERIFY(app.isStarted());
        app.signIn(AppFixture::account());
        // The refresh returns a pro account. The badge switches from UpgradeButton to ProBadge
        // only once that reply has been applied.
        app.api.on("POST", "/account",
                   HttpResponse::json(R"({"success": true, "account": {"uid": "u1", "type": "pro"}})"));
        auto screen = openMainScreen();
        QCOMPARE(screen->topBadge(), MainScreenState::TopBadge::UpgradeButton);
        // Pushing and popping another route uncovers the main screen, and that alone sends the
        // "/account" refresh.
        navigator().push(QStringLiteral("/settings"));
        navigator().pop();
        QVERIFY(app.api.waitForRequests(1));
        QCOMPARE(app.api.requests().first().path, "/account");
        QVERIFY(
            QTest::qWaitFor([&] { return screen->topBadge() == MainScreenState::TopBadge::ProBadge; }, 3000));
    }

    void newVersionOffersTheUpdate() {
        AppFixture app;
        QVERIFY(app.isStarted());
        LogCapture log;
        auto screen = openMainScreen();
        AppUpdateData offer;
        // The offer targets builds below 200. The test expects a dialog with the offer's text and
        // a log line that names the build bound.
        offer.forBuildsLowerThen = 200;
        offer.dialogText = QStringLiteral("Version 2 is here");
        offer.redirectUrl = QStringLiteral("https://example.org/download");
        App().eventBus.fire(NewVersionAvailableEvent(std::make_shared<const AppUpdateData>(offer)));
        QVERIFY(app.dialogs.waitForShown(1));
        QCOMPARE(app.dialogs.top().text, "Version 2 is here");
        QVERIFY(log.messages().contains("New version available for builds before 200"));
        // The dialog is dismissed so that nothing stays open once the test ends.
        app.dialogs.dismiss();
    }
};

OSTREL_TEST_MAIN(MainScreenTest)
#include "tst_main_screen.moc"
