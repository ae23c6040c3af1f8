// The application facade against a fake remote service, a fake background service and a moved clock.

#include "api/api_server.h"
#include "app/app.h"
#include "app/events.h"
#include "platform/keychain_credential_store.h"
#include "support/fake_background_service.h"
#include "support/fake_clock.h"
#include "support/fake_http_server.h"
#include "support/fake_keychain.h"
#include "support/fake_native_side.h"
#include "support/json_text.h"
#include "support/recording_crash_reporter.h"
#include "support/task_outcome.h"
#include "support/tcp_ports.h"
#include "support/test_main.h"

#include <QTemporaryDir>

using namespace ostrel;
using namespace ostrel::test;
using namespace std::chrono_literals;

namespace {

// The text after type is appended inside the account object, so extra must start with a comma, as
// the callers' texts do; the closing double quote ends the type value that the js text opened.
QByteArray accountReply(const QByteArray &type, const QByteArray &extra = {}) {
    return js("{'success': true, 'account': {'uid': 'u1', 'email': 'ann@example.org', 'type': '") + type +
           "\"" + extra + "}}";
}

// An account reply that carries an update offer; forBuildsLowerThen decides whether the running
// build is covered by it.
QByteArray accountReplyWithOffer(qint64 forBuildsLowerThen) {
    return js("{'success': true, 'account': {'uid': 'u1', 'type': 'free'}, 'appUpdateData': "
              "{'ForBuildsLowerThen': ") +
           QByteArray::number(forBuildsLowerThen) +
           js(", 'RedirectUrl': 'https://example.org/get', 'DialogText': 'New'}}");
}

// The tokens access-1 and refresh-1 are what the later checks look for in authData, the keychain
// and the Authorization header.
const QByteArray loginReply =
    js("{'success': true, 'auth': {'accessToken': 'access-1', 'refreshToken': 'refresh-1'}}");

} // namespace

// init builds fresh fakes, a fresh settings folder and a fake clock, then starts the app; cleanup
// ends the app before destroying them. Tests reach the facade only through App(), and through the
// fakes to see its effects.
class AppFacadeTest : public QObject {
    Q_OBJECT

    std::unique_ptr<FakeHttpServer> api;
    // The service's address is read once per process: one port serves every test, a fresh fake each time.
    std::unique_ptr<FakeBackgroundService> service;
    ReservedPort servicePort;
    std::unique_ptr<ScopedFakeClock> fakeClock;
    // A new temporary folder each test, so the settings file Ostrel.conf starts empty every time.
    std::unique_ptr<QTemporaryDir> folder;
    // What the system keychain holds; the facade reaches it through the store it uses at run time.
    FakeKeychain *keychain = nullptr;

    // The raw keychain pointer is kept before ownership moves into the credential store, so tests
    // can read its entries and set delays on it.
    AppStores testStores() {
        auto fake = std::make_unique<FakeKeychain>();
        keychain = fake.get();
        return AppStores{std::make_unique<QSettings>(folder->filePath("Ostrel.conf"), QSettings::IniFormat),
                         std::make_unique<KeychainCredentialStore>(std::move(fake))};
    }

    // initialize must succeed, or the test stops here before any check.
    void startApp() { QVERIFY(awaitTask(App().initialize(testStores()))); }

    // Reads the same INI file the app writes, so a test sees what was actually stored rather than
    // what is held in memory.
    QSettings storedPreferences() const {
        return QSettings(folder->filePath("Ostrel.conf"), QSettings::IniFormat);
    }

    // Login reaches both /login and /account, so both answers are set before it starts; type and
    // extra shape the account reply.
    void signIn(const QByteArray &type = "free", const QByteArray &extra = {}) {
        api->on("POST", "/login", HttpResponse::json(loginReply));
        api->on("POST", "/account", HttpResponse::json(accountReply(type, extra)));
        QVERIFY(awaitTask(App().login("ann", "secret-password")));
    }

    // Events of the bus as their type names, in the order they arrived.
    struct EventLog {
        QStringList names;
        std::vector<Subscription> subscriptions;
        QObject context;
        explicit EventLog(EventBus &bus) {
            subscriptions.push_back(
                bus.on<AccountUpdatedEvent>(&context, [this](auto &) { names << "updated"; }));
            subscriptions.push_back(
                bus.on<AccountUpgradedEvent>(&context, [this](auto &) { names << "upgraded"; }));
            subscriptions.push_back(
                bus.on<NewVersionAvailableEvent>(&context, [this](auto &) { names << "new version"; }));
        }
    };

private slots:
    // Runs once, before the first app starts: the background service is addressed through the
    // reserved port, and the platform is set to linux, which the Android test switches and
    // restores.
    void initTestCase() {
        qputenv("OSTREL_SERVICE_URL", "http://127.0.0.1:" + QByteArray::number(servicePort.port()));
        qputenv("OSTREL_PLATFORM", "linux");
    }

    // The order matters: folder and fakes first, then the API host list pointed at the fake, then
    // the fake clock, and only then the app, so that it starts against all of them.
    void init() {
        folder = std::make_unique<QTemporaryDir>();
        api = std::make_unique<FakeHttpServer>();
        service = std::make_unique<FakeBackgroundService>(servicePort);
        const QString host = api->hostAndPort();
        // Every entry is the fake's host, so whichever address the client tries reaches the same
        // fake.
        ApiServer::_resetForTesting(QStringList{host, host, host, host, host});
        fakeClock = std::make_unique<ScopedFakeClock>();
        startApp();
    }

    void cleanup() {
        // The app is ended before its clock and servers go, so nothing it runs meets a destroyed
        // fake.
        endApp();
        fakeClock.reset();
        api.reset();
        service.reset();
    }

    // The first start records version 46 in the preferences. Without a sign-in there is no
    // account, authData exists but holds no access token, the monitor is off, and smart routing is
    // on.
    void firstStartOnADesktopBuild() {
        QCOMPARE(App().packageInfo.version, "1.0.0");
        QCOMPARE(App().packageInfo.buildNumber, "125");
        QCOMPARE(storedPreferences().value("Version").toInt(), 46);
        QVERIFY(!App().account);
        QVERIFY(App().authData && !App().authData->accessToken);
        QVERIFY(!App().isMonitoringAccount);
        QVERIFY(App().useSmartRouting());
        QCOMPARE(App().primaryDNS, "8.8.8.8");
    }

    // After login the access token is in the keychain, the account is in the preferences, and
    // /account was called with the bearer token. Moving the fake clock by 60 s then makes the
    // monitor ask /account exactly once more.
    void loginKeepsTokensAndAccountAndStartsTheMonitor() {
        signIn();
        QCOMPARE(App().authData->accessToken, "access-1");
        QCOMPARE(App().account->uid, "u1");
        QCOMPARE(keychain->entries.value(accessTokenEntry), "access-1");
        QVERIFY(storedPreferences().contains("Account"));
        QVERIFY(App().isMonitoringAccount);
        QCOMPARE(api->requestsTo("/account").last().header("Authorization"), "Bearer access-1");

        api->clearRequests();
        fakeClock->advance(60s);
        QVERIFY(api->waitForRequests(1));
        QCOMPARE(api->requestsTo("/account").size(), 1);
    }

    // Only the refused login (status 422, success false) is expected to produce the ApiError
    // report; a reply without auth, or an account whose uid is blank, fails without it.
    void loginFailures_data() {
        QTest::addColumn<QByteArray>("loginBody");
        QTest::addColumn<int>("loginStatus");
        QTest::addColumn<QByteArray>("accountBody");
        QTest::addColumn<bool>("reported");
        QTest::newRow("no auth in the answer")
            << js("{'success': true}") << 200 << accountReply("free") << false;
        QTest::newRow("wrong password") << js("{'success': false, 'code': 'X', 'message': 'Wrong'}") << 422
                                        << accountReply("free") << true;
        QTest::newRow("blank account")
            << loginReply << 200 << js("{'success': true, 'account': {'uid': ' '}}") << false;
    }

    void loginFailures() {
        QFETCH(QByteArray, loginBody);
        QFETCH(int, loginStatus);
        QFETCH(QByteArray, accountBody);
        QFETCH(bool, reported);
        RecordingCrashReporter reporter;
        api->on("POST", "/login", HttpResponse::json(loginBody, loginStatus));
        api->on("POST", "/account", HttpResponse::json(accountBody));
        QVERIFY(!awaitTask(App().login("ann", "pw")));
        QVERIFY(!App().account);
        QVERIFY(!App().isMonitoringAccount);
        // The https attempts on the fake hosts are reported too; only the refusal is of interest here.
        QCOMPARE(reporter.exceptions.contains("ApiError(X): Wrong"), reported);
    }

    // The sign-out is over only once the tokens are gone from the keychain, however long that takes.
    void logoutKeepsTheNodeAndDnsButForgetsTheAccount() {
        signIn();
        App().selectNode(VpnNode{.idname = "de-1", .name = "Germany", .country = "de"});
        App().changePrimaryDNS("1.1.1.1");
        // Each keychain removal takes 50 ms, so logout has to await both; pending at 0 afterwards
        // shows that no removal was still running when it returned.
        keychain->delays = {50ms, 50ms}; // the two removals
        awaitTask(App().logout());

        QCOMPARE(keychain->pending, 0);
        QVERIFY(keychain->entries.isEmpty());
        QVERIFY(!App().account);
        QVERIFY(!App().authData);
        QVERIFY(!App().isMonitoringAccount);
        // The account and both tokens are gone, but the selected node and the primary DNS stay
        // stored.
        const QSettings stored = storedPreferences();
        QVERIFY(!stored.contains("Account"));
        QVERIFY(stored.contains("SelectedNode"));
        QCOMPARE(stored.value("PrimaryDNS").toString(), "1.1.1.1");
        QVERIFY(!stored.contains("AccessToken"));
        QVERIFY(!stored.contains("RefreshToken"));
    }

    // The first refresh turns free into pro and fires updated, then upgraded; the second is
    // already pro and fires only updated. runPendingEvents runs before the check so that events
    // delivered through the event loop are counted.
    void refreshFiresUpdatedThenUpgradedOnlyOnTheUpgrade() {
        signIn("free");
        EventLog events(App().eventBus);
        api->on("POST", "/account", HttpResponse::json(accountReply("pro")));
        awaitTask(App().updateAccount());
        awaitTask(App().updateAccount());
        runPendingEvents();
        QCOMPARE(events.names, QStringList({"updated", "upgraded", "updated"}));
        QCOMPARE(App().account->type, AccountType::PRO);
    }

    // A refresh still on its way when the user signs out, or signs in as someone else, drops its answer.
    void refreshAnsweredAfterTheSignInChangedIsDropped_data() {
        QTest::addColumn<bool>("signInAgain");
        QTest::newRow("signed out") << false;
        QTest::newRow("signed in as someone else") << true;
    }
    // The /account answer is held for 300 ms, and logout finishes while it is outstanding. In the
    // second row another user's authData and account are set directly, so the late pro answer for
    // u1 must neither replace u2, be stored nor fire any event.
    void refreshAnsweredAfterTheSignInChangedIsDropped() {
        QFETCH(bool, signInAgain);
        signIn("free");
        EventLog events(App().eventBus);
        api->clearRequests();
        api->on("POST", "/account", HttpResponse::json(accountReply("pro")).after(300ms));
        auto refresh = startTask(App().updateAccount());
        QVERIFY(api->waitForRequests(1));
        awaitTask(App().logout());
        if (signInAgain) {
            App().authData = AuthData{QStringLiteral("access-2"), QStringLiteral("refresh-2")};
            App().account = Account{.uid = "u2", .type = AccountType::FREE};
        }
        QVERIFY(waitUntilFinished(refresh));
        runPendingEvents();

        QCOMPARE(App().account.has_value(), signInAgain);
        if (signInAgain) QCOMPARE(App().account->uid, "u2");
        QVERIFY(!storedPreferences().contains("Account"));
        QCOMPARE(events.names, QStringList());
    }

    // The second call starts while the first is still waiting on the 100 ms answer, and only one
    // /account request may arrive, so the second must share the first call's request instead of
    // sending its own.
    void twoRefreshesInARowMakeOneRequest() {
        signIn();
        api->clearRequests();
        api->on("POST", "/account", HttpResponse::json(accountReply("free")).after(100ms));
        auto first = startTask(App().updateAccount());
        auto second = startTask(App().updateAccount());
        QVERIFY(waitUntilFinished(second));
        QVERIFY(waitUntilFinished(first));
        QCOMPARE(api->requestsTo("/account").size(), 1);
    }

    void updateOfferFollowsIgnoreAndRemindLater() {
        signIn();
        EventLog events(App().eventBus);
        const auto refreshWithOffer = [this](qint64 forBuilds) {
            api->on("POST", "/account", HttpResponse::json(accountReplyWithOffer(forBuilds)));
            awaitTask(App().updateAccount());
            runPendingEvents();
        };

        // Build 125 is lower than 130, so the first offer fires new version.
        refreshWithOffer(130);
        QCOMPARE(events.names.count("new version"), 1);

        // After ignoring, the same offer for 130 stays silent, while the next offer for 131 counts
        // as new and fires.
        awaitTask(App().ignoreThisUpdate());
        refreshWithOffer(130);
        QCOMPARE(events.names.count("new version"), 1);

        refreshWithOffer(131);
        QCOMPARE(events.names.count("new version"), 2);

        awaitTask(App().remindAboutUpdateLater(5));
        // 4 * 60 + 59 = 299 s, one second short of the five minutes asked for, so no event yet.
        fakeClock->setNow(fakeClock->now().addSecs(4 * 60 + 59));
        refreshWithOffer(131);
        QCOMPARE(events.names.count("new version"), 2);
        // Two more seconds make 301 s, past the five minutes, so the same offer fires again.
        fakeClock->setNow(fakeClock->now().addSecs(2));
        refreshWithOffer(131);
        QCOMPARE(events.names.count("new version"), 3);

        // 125 is not lower than this build's 125, so the offer does not apply.
        refreshWithOffer(125); // not for this build
        QCOMPARE(events.names.count("new version"), 3);
    }

    void splashAdvertisementPolicy_data() {
        QTest::addColumn<QByteArray>("interval");
        QTest::addColumn<int>("shownMinutesAgo"); // -1: never shown
        QTest::addColumn<bool>("shown");
        QTest::newRow("hourly, shown 30 min ago") << QByteArray("3600") << 30 << false;
        QTest::newRow("hourly, shown 61 min ago") << QByteArray("3600") << 61 << true;
        QTest::newRow("hourly, never shown") << QByteArray("3600") << -1 << true;
        // A null or zero interval sets no limit, so the ad shows even right after its last
        // showing.
        QTest::newRow("no interval") << QByteArray("null") << 0 << true;
        QTest::newRow("zero interval") << QByteArray("0") << 0 << true;
        // The largest signed 64-bit value; 61 minutes after a showing the ad must still be held
        // back.
        QTest::newRow("largest interval") << QByteArray("9223372036854775807") << 61 << false;
    }

    void splashAdvertisementPolicy() {
        QFETCH(QByteArray, interval);
        QFETCH(int, shownMinutesAgo);
        QFETCH(bool, shown);
        // Before any ad is saved nothing is shown, whatever the row.
        QVERIFY(!App().shouldShowSplashScreenAd()); // nothing stored
        const auto ad = SplashScreenAd::fromJson(
            Json::parse((js("{'imageUrl': 'https://example.org/ad.png', 'presentNotMoreOftenThenInSec': ") +
                         interval + "}")
                            .toStdString()));
        awaitTask(App().appSettings->saveSplashScreenAd(ad));
        // -1 skips storing a last-show date, so the ad counts as never shown.
        if (shownMinutesAgo >= 0)
            awaitTask(App().appSettings->setSplashScreenAdLastShowDate(
                fakeClock->now().addSecs(-60 * shownMinutesAgo)));
        QCOMPARE(App().shouldShowSplashScreenAd(), shown);
    }

    // The expiration date is the fake clock's current millisecond, which already counts as
    // expired; a pro account is not an expired free trial.
    void expiryIsReachedAtTheExactMoment() {
        const QByteArray expiry = QByteArray::number(fakeClock->now().toMSecsSinceEpoch());
        signIn("pro", js(", 'expirationDate': ") + expiry);
        QVERIFY(App().isExpiredProAccount());
        QVERIFY(!App().isExpiredFreeTrial());
    }

    void deviceIdentifierIsAStoredUuidOnDesktop() {
        const QString first = awaitTask(App().generateOrRecoverDeviceIdentifier());
        // A random UUID in its 36-character form without braces, returned unchanged on the second
        // call and kept under UniqueIdentifier.
        QVERIFY(QUuid::fromString(first).version() == QUuid::Random);
        QCOMPARE(first.size(), 36);
        QCOMPARE(awaitTask(App().generateOrRecoverDeviceIdentifier()), first);
        QCOMPARE(storedPreferences().value("UniqueIdentifier").toString(), first);
    }

    // On Android the identifier is the native side's device_info answer rather than a stored UUID.
    void deviceIdentifierOnAndroidIsTheAndroidId() {
        qputenv("OSTREL_PLATFORM", "android");
        const auto restore =
            qScopeGuard([] { qputenv("OSTREL_PLATFORM", "linux"); }); // also when a check fails
        FakeNativeSide native;
        native.answer("device_info", "deviceIdentifier", QStringLiteral("android-id-7"));
        QCOMPARE(awaitTask(App().generateOrRecoverDeviceIdentifier()), "android-id-7");
    }

    // While the service answers false the ports are not stored, and SOCKS5 stays at 1080; only a
    // true answer stores 2081 and 2080.
    void socksPortsAreStoredOnlyWhenTheServiceTookThem() {
        service->answer("/setsocksport", "false");
        QVERIFY(!awaitTask(App().setSOCKSPorts(2081, 2080)));
        QCOMPARE(App().appSettings->getSOCKS5Port(), 1080);
        service->answer("/setsocksport", "true");
        QVERIFY(awaitTask(App().setSOCKSPorts(2081, 2080)));
        QCOMPARE(App().appSettings->getSOCKS4Port(), 2081);
        QCOMPARE(App().appSettings->getSOCKS5Port(), 2080);
    }

    // Binding succeeds and clears canBindReferrer both in memory and in the stored account. A
    // customize reply whose success is the text "no" counts as failure and leaves
    // customReferralCode empty. Only the binding fires updated.
    void referralCodeChangesTheAccountInPlace() {
        signIn("free", js(", 'canBindReferrer': true"));
        EventLog events(App().eventBus);
        api->on("POST", "/account/bindreferralcode", HttpResponse::json(js("{'success': true}")));
        QVERIFY(awaitTask(App().bindReferralCode("FRIEND")));
        QVERIFY(!App().account->canBindReferrer);
        QVERIFY(!App().appSettings->getAccount()->canBindReferrer);

        api->on("POST", "/account/customizereferralcode", HttpResponse::json(js("{'success': 'no'}")));
        QVERIFY(!awaitTask(App().customizeReferralCode("MINE")));
        QVERIFY(!App().account->customReferralCode);
        runPendingEvents();
        QCOMPARE(events.names, QStringList({"updated"}));
    }

    void passwordChangeAgainstAnUnreachableServiceIsFalse() {
        // With the fake server destroyed, the call must end with false within the 30 s wait rather
        // than hang.
        api.reset(); // nothing listens any more
        QVERIFY(!awaitTask(App().changePassword("ann@example.org", "123456", "new-password"), 30s));
    }

    void theNodeListIsKeptAsWellAsReturned() {
        signIn();
        api->on("GET", "/nodes/list",
                HttpResponse::json(js("{'success': true, 'nodes': [{'idname': 'a'}, {'idname': 'b'}]}")));
        // The fetched list is returned and also kept in nodeList, so both must be equal.
        const auto fetched = awaitTask(App().updateNodeList());
        QCOMPARE(fetched->size(), 2);
        QCOMPARE(App().nodeList, fetched);
    }

    void selectingNoNodeRemovesTheStoredOne() {
        App().selectNode(VpnNode{.idname = "us-1"});
        QVERIFY(App().hasSelectedNode());
        // Selecting nullopt clears the selection and removes SelectedNode from the preferences.
        App().selectNode(std::nullopt);
        QVERIFY(!App().hasSelectedNode());
        QVERIFY(!storedPreferences().contains("SelectedNode"));
    }

    void storedValuesComeBackAtTheNextStart() {
        signIn();
        App().changeDNSMode(DNSMode::TCP_Override);
        App().changeSecondaryDNS("9.9.9.9");
        App().selectNode(VpnNode{.idname = "jp-1", .country = "jp"});
        runPendingEvents();
        // The keychain of the first run is not carried over: the second start gets a memory store
        // holding only the access token, while the account, DNS settings and node come from the
        // INI file.
        auto keptCredentials = std::make_unique<MemoryCredentialStore>();
        awaitTask(keptCredentials->write(accessTokenEntry, "access-1"));
        endApp();

        QVERIFY(awaitTask(App().initialize(
            AppStores{std::make_unique<QSettings>(folder->filePath("Ostrel.conf"), QSettings::IniFormat),
                      std::move(keptCredentials)})));
        QCOMPARE(App().account->uid, "u1");
        QCOMPARE(App().authData->accessToken, "access-1");
        QCOMPARE(App().dnsMode, DNSMode::TCP_Override);
        QCOMPARE(App().secondaryDNS, "9.9.9.9");
        QCOMPARE(App().selectedNode->idname, "jp-1");
        // With the account and token restored, the monitor runs again without a new sign-in.
        QVERIFY(App().isMonitoringAccount);
    }

    void anUnknownDnsModeKeepsTheDefaultsFromThere() {
        {
            // The inner scope destroys this QSettings, which writes the values to the file before
            // the app restarts.
            QSettings stored(folder->filePath("Ostrel.conf"), QSettings::IniFormat);
            stored.setValue("PrimaryDNS", "1.1.1.1");
            stored.setValue("DNSMode", "TCP_Override");
        }
        endApp();
        RecordingCrashReporter reporter;
        startApp();
        // The stored DNSMode text is not accepted by the reader, so the mode stays at TCP_Fallback
        // and one report is recorded; PrimaryDNS, though stored, also comes back at its default.
        QCOMPARE(App().dnsMode, DNSMode::TCP_Fallback);
        QCOMPARE(App().primaryDNS, "8.8.8.8");
        QCOMPARE(reporter.exceptions.size(), 1);
    }
};

OSTREL_TEST_MAIN(AppFacadeTest)
#include "tst_app_facade.moc"
