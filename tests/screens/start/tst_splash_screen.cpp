// The splash screen's decision at start and its log-in run, against a fake remote service and a fake
// background service, with the clock moved instead of waited for.

#include "api/api_server.h"
#include "app/app.h"
#include "app/configuration.h"
#include "screens/start/splash_screen.h"
#include "support/app_fixture.h"
#include "support/json_text.h"
#include "support/recording_url_opener.h"
#include "support/task_outcome.h"
#include "support/test_main.h"

using namespace ostrel;
using namespace ostrel::test;
using namespace std::chrono_literals;
using Step = SplashScreenState::SplashScreenStep;

namespace {

bool isOnlyRoute(const QString &name) {
    // The whole stack is compared, so a route pushed over another one does not pass.
    return navigator().routeNames() == QStringList{name};
}

// Every step the state went through, in order.
struct StepLog {
    QList<Step> steps;
    explicit StepLog(SplashScreenState &state) {
        // The state is the connection's context, so the lambda is disconnected when the state is
        // destroyed. Each change appends the step it led to.
        QObject::connect(&state, &SplashScreenState::stepChanged, &state,
                         [this, &state] { steps << state.step(); });
    }
};

const qint64 past = 1600000000000;   // 2020, before the fixture's clock
const qint64 future = 4000000000000; // 2096

// The members of an account of `type` whose `member` date is `at`.
QByteArray accountExpiring(const QByteArray &type, const QByteArray &member, qint64 at) {
    // The fragment joins the raw type, the member name and the millisecond value between pieces
    // built with js().
    return js("'type': '") + type + js("', '") + member + js("': ") + QByteArray::number(at);
}

} // namespace

class SplashScreenTest : public QObject {
    Q_OBJECT

private slots:
    void withoutStoredTokenGoesStraightToSignup() {
        AppFixture app(AppFixture::SignedOut);
        // NotDrawn holds back the first frame, so the StepLog can connect before the decision
        // begins.
        auto state = app.showScreen<SplashScreenState>("/", AppFixture::NotDrawn);
        StepLog log(*state);
        state->firstFrameDrawn();
        QTRY_VERIFY(isOnlyRoute("/signup"));

        // Only Loaded is logged, so no log-in steps ran without a token.
        QCOMPARE(log.steps, QList<Step>{Step::Loaded});
        QVERIFY(!state->isShown());
        QCOMPARE(App().getEffectiveLocaleCode(), "en_US");
        QVERIFY(app.api.requests().isEmpty());
        // The reporter's user id is the device identifier, whether newly generated or recovered.
        QCOMPARE(app.reporter.user.id, awaitTask(App().generateOrRecoverDeviceIdentifier()));
        QCOMPARE(app.reporter.user.email, "");
        QCOMPARE(app.reporter.user.ipAddress, "{{auto}}");
        QCOMPARE(app.reporter.messages, QStringList{"Starting GUI (1.125)"});
    }

    // macOS and Linux look for their background service before going on; Windows goes on at once.
    void serviceDiscoveryOnMacOSAndLinux_data() {
        QTest::addColumn<QByteArray>("system");
        QTest::addColumn<bool>("discovers");
        QTest::newRow("macOS") << QByteArray("macos") << true;
        QTest::newRow("Linux") << QByteArray("linux") << true;
        QTest::newRow("Windows") << QByteArray("windows") << false;
    }
    void serviceDiscoveryOnMacOSAndLinux() {
        QFETCH(QByteArray, system);
        QFETCH(bool, discovers);
        // The platform setting alone decides whether discovery runs.
        AppFixture app({.platform = system});
        auto state = app.showScreen<SplashScreenState>("/");
        QTRY_VERIFY(isOnlyRoute("/signup"));
        // Discovery shows up as requests to the fake service's /isrunning path.
        QCOMPARE(app.service.requestsTo("/isrunning").isEmpty(), !discovers);
    }

    void storedTokenAcceptedAtTheThirdAttemptReachesMain() {
        AppFixture app(AppFixture::SignedIn);
        int attempts = 0;
        app.api.on("POST", "/account", [&](const HttpRequest &) {
            // The first two attempts are refused and the third gets a valid account.
            return ++attempts < 3 ? HttpResponse::json(failureReply("TokenRejected", "Try later"))
                                  : HttpResponse::json(accountReply());
        });
        auto state = app.showScreen<SplashScreenState>("/");
        // The background service is looked for first.
        QTRY_COMPARE(state->step(), Step::LoggingIntoExistingAccount);

        // advanceUntil moves the fake clock, up to 60 s, until only /main is left.
        QVERIFY(app.advanceUntil([] { return isOnlyRoute("/main"); }, 60s));
        // 1 s before the first attempt, 5 s after each of the two refused ones.
        QCOMPARE(app.elapsed(), 11s);
        QCOMPARE(attempts, 3);
        // The last attempt still sends the stored token as a bearer header.
        QCOMPARE(app.api.requestsTo("/account").last().header("Authorization"), "Bearer stored-access-token");
        QCOMPARE(state->step(), Step::Loaded);
        QCOMPARE(app.reporter.user.email, "ann@example.org");
        QCOMPARE(app.reporter.messages, QStringList{"Starting GUI (1.125)"});
        // A valid account leads to no /disable_proxy request.
        QVERIFY(app.service.requestsTo("/disable_proxy").isEmpty());
    }

    void expiredAccountIsDisconnectedAndStillReachesMain_data() {
        QTest::addColumn<QByteArray>("account");
        QTest::addColumn<bool>("stopped");
        QTest::newRow("free trial ended") << accountExpiring("free", "trialExpirationDate", past) << true;
        QTest::newRow("free trial running")
            << accountExpiring("free", "trialExpirationDate", future) << false;
        QTest::newRow("pro ended") << accountExpiring("pro", "expirationDate", past) << true;
        QTest::newRow("pro running") << accountExpiring("pro", "expirationDate", future) << false;
    }

    void expiredAccountIsDisconnectedAndStillReachesMain() {
        QFETCH(QByteArray, account);
        QFETCH(bool, stopped);
        AppFixture app(AppFixture::SignedIn);
        app.api.on("POST", "/account", HttpResponse::json(accountReply(account)));
        auto state = app.showScreen<SplashScreenState>("/");
        QVERIFY(app.advanceUntil([] { return isOnlyRoute("/main"); }, 10s));
        // One more second on the clock before the /disable_proxy requests are counted.
        app.advance(1s);
        QCOMPARE(app.service.requestsTo("/disable_proxy").size(), stopped ? 1 : 0);
        // The fake service recorded no violations for either outcome.
        QVERIFY(app.service.violations().isEmpty());
    }

    void tenRefusedAttemptsShowTheFailureViewAndTryAgainRunsTenMore() {
        AppFixture app(AppFixture::SignedIn);
        app.api.on("POST", "/account", HttpResponse::json(failureReply("TokenRejected", "Try later")));
        auto state = app.showScreen<SplashScreenState>("/");
        const auto failed = [&] { return state->step() == Step::AccountLoggingFailed; };

        // 1 s before the first attempt, 5 s after each of the ten.
        QVERIFY(app.advanceUntil(failed, 300s));
        // Timing is 1 s, then 5 s after each of ten attempts: 1 + 10 × 5 = 51 s.
        QCOMPARE(app.elapsed(), 51s);
        QCOMPARE(app.api.requestsTo("/account").size(), SplashScreenState::logInAttempts);
        QCOMPARE(app.reporter.messages, QStringList{"Failed to login GUI"});
        // Once the pending work settles, the failed run has sent exactly one /disable_proxy
        // request.
        QVERIFY(app.settle());
        QCOMPARE(app.service.requestsTo("/disable_proxy").size(), 1);

        state->tryAgain();
        QCOMPARE(state->step(), Step::LoggingIntoExistingAccount);
        // The second tryAgain is ignored. Otherwise the request count would exceed two runs and
        // the elapsed time would differ from 2 × 51 = 102 s.
        state->tryAgain(); // the button is gone while a run is in progress
        QVERIFY(app.advanceUntil(failed, 300s));
        QCOMPARE(app.elapsed(), 102s);
        QCOMPARE(app.api.requestsTo("/account").size(), 2 * SplashScreenState::logInAttempts);
        QCOMPARE(app.reporter.messages, QStringList({"Failed to login GUI", "Failed to login GUI"}));
        QVERIFY(isOnlyRoute("/"));

        RecordingUrlOpener browser;
        state->openSupportChat();
        // Opening the link is asynchronous, so the opened list is polled.
        QTRY_COMPARE(browser.opened, QList<QUrl>{QUrl(configuration().supportUrl)});

        // The logs open over the failure view, which shows again when they close.
        state->openLogs();
        // The logs screen is pushed on top of the splash route rather than replacing it.
        QCOMPARE(navigator().routeNames(), QStringList({"/", "/logs"}));
        navigator().pop();
        QVERIFY(isOnlyRoute("/"));

        state->createNewAccount();
        // Creating a new account replaces the whole stack with /signup.
        QVERIFY(isOnlyRoute("/signup"));
    }

    void leavingDuringTheRetriesEndsTheRunWithoutNavigating() {
        AppFixture app(AppFixture::SignedIn);
        app.api.on("POST", "/account", HttpResponse::json(failureReply("TokenRejected", "Try later")));
        auto state = app.showScreen<SplashScreenState>("/");
        // Waits until exactly the first attempt has been sent, so the run is between retries.
        QVERIFY(app.advanceUntil([&] { return app.api.requestsTo("/account").size() == 1; }, 5s));
        navigator().replaceAll("/login");
        // A full minute on the clock leads to no further attempts, no navigation and no report,
        // and the step stays where it was left.
        app.advance(60s);
        QCOMPARE(app.api.requestsTo("/account").size(), 1);
        QVERIFY(isOnlyRoute("/login"));
        QVERIFY(app.reporter.messages.isEmpty());
        QCOMPARE(state->step(), Step::LoggingIntoExistingAccount);
    }
};

OSTREL_TEST_MAIN(SplashScreenTest)
#include "tst_splash_screen.moc"
