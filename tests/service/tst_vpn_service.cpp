/*
 * Tests VpnService on desktop and phone systems, choosing the system through OSTREL_PLATFORM. On
 * the desktop path the service talks over HTTP to a FakeBackgroundService: a monitor polls
 * /proxy_stats, /isrunning decides whether install or start dialogs appear, DNSCrypt is checked,
 * and /enable_proxy carries the start. On Linux a ScriptedServiceStarter stands in for starting
 * the service. On phones the service talks over the native channel: startConnection sends a
 * twenty-member map, and state events start and stop a statistics poll. initTestCase fixes one
 * service port for the whole run. init replaces the fake service on that port and shortens
 * timeouts, and cleanup restores them.
 */
#include "api/desktop_api_service.h"
#include "i18n/catalogue.h"
#include "platform/channel_map.h"
#include "platform/service_starter.h"
#include "platform/timings.h"
#include "service/vpn_service.h"
#include "support/fake_background_service.h"
#include "support/fake_clock.h"
#include "support/fake_native_side.h"
#include "support/recording_crash_reporter.h"
#include "support/recording_dialog_host.h"
#include "support/recording_process_runner.h"
#include "support/task_outcome.h"
#include "support/test_main.h"

#include <QCoreApplication>
#include <QTranslator>

using namespace ostrel;
using namespace ostrel::test;
using namespace std::chrono_literals;

namespace {

// Channel for phone-path calls; callsOn(vpnChannel) counts requests sent on it.
const QString vpnChannel = QStringLiteral("vpn_channel");

// These fields reappear in the phone map as "tokyo-1", "Tokyo", "pro", "wss", "jp1.example.net",
// 443 and "/ws".
VpnNode tokyo() {
    VpnNode node;
    node.type = VpnNodeType::PRO;
    node.idname = QStringLiteral("tokyo-1");
    node.name = QStringLiteral("Tokyo");
    node.transport = VpnNodeTransport::WSS;
    node.host = QStringLiteral("jp1.example.net");
    node.port = 443;
    node.path = QStringLiteral("/ws");
    return node;
}

// The proxy token is sent as "password" to /enable_proxy on the desktop and as "proxyToken" on
// phones.
ConnectionRequest request(const Account &account) {
    ConnectionRequest request;
    request.node = tokyo();
    request.account = account;
    request.proxyToken = QStringLiteral("proxy-token");
    request.useSmartRouting = true;
    request.dnsMode = DNSMode::TCP_Override;
    request.primaryDNS = QStringLiteral("1.1.1.1");
    request.isPrimaryDNSOverVPN = true;
    request.secondaryDNS = QStringLiteral("8.8.8.8");
    request.isSecondaryDNSOverVPN = false;
    return request;
}

// The uid "u-42" becomes "accountID" in the phone start map.
Account proAccount() {
    Account account;
    account.uid = QStringLiteral("u-42");
    account.type = AccountType::PRO;
    account.email = QStringLiteral("ann@example.com");
    return account;
}

// Values a listener received, kept alive by the listener itself.
template <typename T> struct Received {
    // The lambda below copies this shared pointer rather than capturing this, so appending does
    // not depend on where the Received object lives.
    std::shared_ptr<QList<T>> values = std::make_shared<QList<T>>();
    Subscription subscription;

    // The subscription is held as a member, so the lambda stays subscribed together with this
    // Received.
    Received(BroadcastStream<T> &stream, QObject *context) {
        subscription = stream.listen(context, [values = values](const T &value) { values->append(value); });
    }
    // Dereferencing gives the received list directly for QCOMPARE.
    const QList<T> &operator*() const { return *values; }
};

// Starts nothing: answers with `outcome`, after running `onStart` (which can bring a fake service up).
class ScriptedServiceStarter final : public ServiceStarter {
public:
    // Registers itself through setServiceStarter on construction and clears the registration with
    // nullptr on destruction, so it must live until every start that uses it has finished.
    ScriptedServiceStarter(ServiceStart outcome, std::function<void()> onStart)
        : m_outcome(outcome), m_onStart(std::move(onStart)) {
        setServiceStarter(this);
    }
    ~ScriptedServiceStarter() override { setServiceStarter(nullptr); }
    // Runs onStart before returning the outcome, so the fake service can already answer "true"
    // when the client checks /isrunning again.
    QCoro::Task<ServiceStart> start() override {
        ++starts;
        m_onStart();
        co_return m_outcome;
    }
    int starts = 0;

private:
    ServiceStart m_outcome;
    std::function<void()> m_onStart;
};

} // namespace

// Declaring the metatype lets ServiceStart be a QTest column and be fetched with QFETCH.
Q_DECLARE_METATYPE(ostrel::ServiceStart)

class TestVpnService : public QObject {
    Q_OBJECT

    Timings m_savedTimings;
    // The service's address is read once per process: one port serves every test, a fresh fake each time.
    quint16 m_servicePort = 0;
    // Replaced in init before each test and reset in stopAndLogoutNeverFail to leave the address
    // unanswered.
    std::unique_ptr<FakeBackgroundService> m_service;

    // Sets the system that VpnService follows; cleanup unsets it again.
    static void usePlatform(const char *name) { qputenv("OSTREL_PLATFORM", name); }

private slots:
    // Installs the English catalogue so dialog texts compare against English strings. The license
    // set here is what showSupportChat sends as licenseID.
    void initTestCase() {
        QCoreApplication::installTranslator(Catalogue::english().translator());
        m_service = std::make_unique<FakeBackgroundService>();
        m_servicePort = m_service->port();
        qputenv("OSTREL_SERVICE_URL", m_service->baseUrl().toUtf8());
        // Points the port file at a path that does not exist, so the service address comes from
        // OSTREL_SERVICE_URL.
        qputenv("OSTREL_SERVICE_PORT_FILE", "/nonexistent/running_port");
        qputenv("OSTREL_CHAT_LICENSE", "12345678");
    }

    // Resets the old fake before building the new one so the port is free to bind again, and
    // isListening confirms that it bound.
    void init() {
        m_service.reset();
        m_service = std::make_unique<FakeBackgroundService>(m_servicePort);
        QVERIFY(m_service->isListening());
        // Saves the timings, then shortens the three timeouts so waits on a service that never
        // answers end quickly.
        m_savedTimings = timings();
        timings().serviceCommandTimeout = 500ms;
        timings().serviceStartTimeout = 500ms;
        timings().serviceStatsTimeout = 300ms;
        DesktopApiService::resetApiBaseUrl();
    }

    // Restores the saved timings so shortened timeouts do not leak into other tests.
    void cleanup() {
        timings() = m_savedTimings;
        qunsetenv("OSTREL_PLATFORM");
        DesktopApiService::resetApiBaseUrl();
    }

    // --- streams

    void onlyAFirstListenerGetsTheCurrentState() {
        // Only the first listener receives the current state; the second receives only later
        // changes.
        usePlatform("ios");
        FakeNativeSide native;
        VpnService vpn;
        // The state is set before any listener exists, so state() shows it only after events run.
        native.pushEvent("vpn_state", QStringLiteral("Connecting"));
        runPendingEvents();
        QCOMPARE(vpn.state(), VpnState::Connecting);

        Received<VpnState> first(vpn.stateStream(), this);
        runPendingEvents();
        Received<VpnState> second(vpn.stateStream(), this);
        runPendingEvents();
        QCOMPARE(*first, QList<VpnState>{VpnState::Connecting});
        QVERIFY((*second).isEmpty());

        native.pushEvent("vpn_state", QStringLiteral("Reconnecting"));
        runPendingEvents();
        QCOMPARE(*first, QList<VpnState>({VpnState::Connecting, VpnState::Reconnecting}));
        QCOMPARE(*second, QList<VpnState>{VpnState::Reconnecting});
    }

    void statsAndAppListAreReplayedToAFirstListener() {
        usePlatform("android");
        FakeNativeSide native;
        VpnService vpn;
        // Only connectionStartDate is given; the missing byte counts become 0, giving VpnStats{0,
        // 0, 1}.
        native.pushEvent("vpn_stats", QStringLiteral(R"({"connectionStartDate": 1})"));
        runPendingEvents();
        Received<VpnStats> stats(vpn.statsStream(), this);
        Received<QList<AppInfo>> apps(vpn.appListStream(), this);
        runPendingEvents();
        QCOMPARE(*stats, QList<VpnStats>{(VpnStats{0, 0, 1})});
        // The app list was never pushed, yet the first listener still receives the empty list.
        QCOMPARE(*apps, QList<QList<AppInfo>>{QList<AppInfo>()});
    }

    // --- desktop path

    void desktopMonitorPublishesOnEveryTick() {
        usePlatform("linux");
        ScopedFakeClock clock;
        FakeBackgroundService &service = *m_service;
        VpnService vpn;
        QVERIFY(waitForTask(vpn.initialize()).value);
        // initialize alone asks /proxy_stats twice.
        QCOMPARE(service.paths(), QStringList({"/proxy_stats", "/proxy_stats"}));
        Received<VpnState> states(vpn.stateStream(), this);
        Received<VpnStats> stats(vpn.statsStream(), this);
        QTRY_COMPARE(*states, QList<VpnState>{VpnState::Disconnected});

        // A number from /proxy_stats means Connected, and the number is the connection start in
        // milliseconds.
        service.answer(QStringLiteral("/proxy_stats"), "1700000000123");
        clock.advance(1s);
        QTRY_COMPARE((*states).size(), 2);
        QCOMPARE(vpn.state(), VpnState::Connected);
        QTRY_COMPARE((*stats).last(), (VpnStats{0, 0, 1700000000123}));

        clock.advance(1s); // unchanged, still published
        QTRY_COMPARE(*states,
                     QList<VpnState>({VpnState::Disconnected, VpnState::Connected, VpnState::Connected}));

        // "false" means Disconnected, and the start date becomes nullopt.
        service.answer(QStringLiteral("/proxy_stats"), "false");
        clock.advance(1s);
        QTRY_COMPARE((*states).last(), VpnState::Disconnected);
        QTRY_COMPARE((*stats).last(), (VpnStats{0, 0, std::nullopt}));
        QCOMPARE(service.violations(), QStringList());
    }

    // Pressing Continue skips the installer and the DNSCrypt check but still sends /enable_proxy,
    // with the proxy token as password.
    void desktopContinueWithoutServiceStillSendsTheStart() {
        usePlatform("macos");
        FakeBackgroundService &service = *m_service;
        service.answer(QStringLiteral("/isrunning"), "false");
        RecordingDialogHost dialogs;
        RecordingProcessRunner runner;

        auto start = startTask(VpnService::startConnection(request(proAccount())));
        QVERIFY(dialogs.waitForShown(1));
        const ShownDialog offer = dialogs.top();
        QCOMPARE(offer.title, QStringLiteral("Error"));
        QCOMPARE(offer.text, QStringLiteral("Ostrel background service is not installed. Do "
                                            "you want to install it?"));
        QCOMPARE(offer.buttons, QStringList({"Install service", "Continue"}));
        QVERIFY(dialogs.press(QStringLiteral("Continue")));

        QVERIFY(waitUntilFinished(start));
        QVERIFY(start->value);
        QVERIFY(runner.runs.isEmpty());
        QCOMPARE(dialogs.shown().size(), 1);
        QCOMPARE(service.paths(), QStringList({"/isrunning", "/isrunning", "/enable_proxy"}));
        QCOMPARE(service.requestsTo("/enable_proxy").first().json()["password"], "proxy-token");
    }

    // The installer runs once, then the client sleeps one second on the fake clock before asking
    // /isrunning again. At 999 ms only two checks have gone out; at 1000 ms the third check
    // succeeds and the success dialog follows. Then DNSCrypt is found down and reinstalled after a
    // second question.
    void desktopInstallWaitsRediscoversAndChecksDNSCrypt() {
        usePlatform("macos");
        ScopedFakeClock clock;
        FakeBackgroundService &service = *m_service;
        service.answer(QStringLiteral("/isrunning"), "false");
        service.answer(QStringLiteral("/isdnscryptrunning"), "false");
        RecordingDialogHost dialogs;
        RecordingProcessRunner runner;

        auto start = startTask(VpnService::startConnection(request(proAccount())));
        QVERIFY(dialogs.waitForShown(1));
        QVERIFY(dialogs.press(QStringLiteral("Install service")));
        // One sleeper means the start is waiting on the fake clock after the installer returned.
        QTRY_COMPARE(clock.sleeperCount(), 1);
        QCOMPARE(runner.runs.size(), 1);
        QVERIFY(runner.runs[0].arguments.last().contains(
            QStringLiteral("with prompt \"Ostrel is installing the background service\"")));

        // The next /isrunning check will find the service up.
        service.answer(QStringLiteral("/isrunning"),
                       "true"); // the installer started the service
        clock.advance(999ms);
        // Still two checks: the one-second wait has not ended.
        QCOMPARE(service.requestsTo("/isrunning").size(), 2);
        clock.advance(1ms);
        QVERIFY(dialogs.waitForShown(2));
        QCOMPARE(dialogs.top().kind, DialogKind::Success);
        QCOMPARE(dialogs.top().text, QStringLiteral("Ostrel background service has been successfully "
                                                    "installed and now running"));
        QVERIFY(dialogs.press(0));

        QVERIFY(dialogs.waitForShown(3));
        QCOMPARE(dialogs.top().text, QStringLiteral("DNSCrypt proxy service is not installed. Do you "
                                                    "want to install it?"));
        QVERIFY(dialogs.press(QStringLiteral("Install service")));
        QVERIFY(dialogs.waitForShown(4));
        QCOMPARE(dialogs.top().text, QStringLiteral("DNSCrypt proxy service has been successfully "
                                                    "installed and now running"));
        QVERIFY(dialogs.press(0));

        QVERIFY(waitUntilFinished(start));
        QCOMPARE(service.paths(), QStringList({"/isrunning", "/isrunning", "/isrunning", "/isdnscryptrunning",
                                               "/reinstalldnscrypt", "/enable_proxy"}));
        QCOMPARE(service.violations(), QStringList());
    }

    // The runner returns this result, which leads to an error dialog and one crash report.
    // /isrunning is not asked again after the failed install, yet /enable_proxy still goes out.
    void desktopFailedInstallIsShownAndTheStartStillSent() {
        usePlatform("macos");
        FakeBackgroundService &service = *m_service;
        service.answer(QStringLiteral("/isrunning"), "false");
        RecordingDialogHost dialogs;
        RecordingProcessRunner runner;
        runner.result = ProcessResult{true, false, 1, "User canceled. (-128)", {}};
        RecordingCrashReporter reporter;

        auto start = startTask(VpnService::startConnection(request(proAccount())));
        QVERIFY(dialogs.waitForShown(1));
        // Button 0 is "Install service", following the button order of the question.
        QVERIFY(dialogs.press(0));
        QVERIFY(dialogs.waitForShown(2));
        QCOMPARE(dialogs.top().kind, DialogKind::Error);
        QCOMPARE(dialogs.top().text, QStringLiteral("Failed to install Ostrel background service"));
        QVERIFY(dialogs.press(0));
        QVERIFY(waitUntilFinished(start));
        QCOMPARE(service.paths(), QStringList({"/isrunning", "/isrunning", "/enable_proxy"}));
        QCOMPARE(reporter.exceptions.size(), 1);
    }

    // The fake answers /isrunning so that no dialog appears, and the DNSCrypt check happens before
    // the start.
    void desktopRunningServiceGoesStraightToTheStart() {
        usePlatform("windows");
        FakeBackgroundService &service = *m_service;
        RecordingDialogHost dialogs;
        QVERIFY(waitUntilFinished(startTask(VpnService::startConnection(request(proAccount())))));
        QCOMPARE(service.paths(), QStringList({"/isrunning", "/isdnscryptrunning", "/enable_proxy"}));
        QVERIFY(dialogs.shown().isEmpty());
    }

    // Linux: the service comes with the package, so the client starts it without asking and says what
    // happened; the start command goes out in every case.
    void linuxStartsItsServiceAndSaysWhatHappened_data() {
        // Rows cover a start that comes up, a start whose service never answers, and a missing
        // proxy engine.
        QTest::addColumn<ServiceStart>("outcome");
        QTest::addColumn<bool>("upAfterwards");
        QTest::addColumn<int>("kind"); // DialogKind
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("paths");
        // A service that comes up leads to the DNSCrypt check; one that does not skips it.
        const QStringList found{"/isrunning", "/isrunning", "/isrunning", "/isdnscryptrunning",
                                "/enable_proxy"};
        const QStringList notFound{"/isrunning", "/isrunning", "/isrunning", "/enable_proxy"};
        QTest::newRow("started") << ServiceStart::Started << true << int(DialogKind::Success)
                                 << "Ostrel background service was not running and has been started" << found;
        QTest::newRow("started, never answers") << ServiceStart::Started << false << int(DialogKind::Error)
                                                << "Failed to start Ostrel background service" << notFound;
        QTest::newRow("engine missing")
            << ServiceStart::EngineMissing << false << int(DialogKind::Error)
            << "Ostrel background service cannot run: its proxy engine v2ray is not installed. Install the "
               "package v2ray, then connect again."
            << QStringList{"/isrunning", "/isrunning", "/enable_proxy"};
    }
    // Each row's outcome must lead to exactly one notice, which is still open when the start
    // finishes.
    void linuxStartsItsServiceAndSaysWhatHappened() {
        QFETCH(ServiceStart, outcome);
        QFETCH(bool, upAfterwards);
        QFETCH(int, kind);
        QFETCH(QString, text);
        QFETCH(QStringList, paths);
        usePlatform("linux");
        ScopedFakeClock clock;
        FakeBackgroundService &service = *m_service;
        service.answer(QStringLiteral("/isrunning"), "false");
        // If upAfterwards is set, /isrunning answers "true" from the moment the starter runs.
        ScriptedServiceStarter starter(outcome, [&] {
            if (upAfterwards) service.answer(QStringLiteral("/isrunning"), "true");
        });
        RecordingDialogHost dialogs;

        auto start = startTask(VpnService::startConnection(request(proAccount())));
        // Only a Started outcome waits one second before checking again; EngineMissing goes
        // straight to the notice, with one check fewer.
        if (outcome == ServiceStart::Started) {
            QTRY_COMPARE(clock.sleeperCount(), 1);
            clock.advance(1s);
        }
        QVERIFY(dialogs.waitForShown(1));
        QCOMPARE(int(dialogs.top().kind), kind);
        QCOMPARE(dialogs.top().text, text);
        // The notice stays open while the start goes on: nobody may be at the window (a reconnection).
        QVERIFY(waitUntilFinished(start));
        QCOMPARE(starter.starts, 1);
        QCOMPARE(dialogs.shown().size(), 1); // no question before, no DNS question after
        QCOMPARE(service.paths(), paths);
        // Pressing the notice only after the start has finished shows the start never waited for
        // it.
        QVERIFY(dialogs.press(0));
    }

    // --- phone path

    void phoneStartSendsTheTwentyMembersInOrder_data() {
        // Rows give the account's expiry inputs and the expireDate expected in seconds.
        QTest::addColumn<bool>("pro");
        QTest::addColumn<qint64>("expirationMs"); // -1: none
        QTest::addColumn<qint64>("trialExpirationMs");
        QTest::addColumn<qint64>("expireDate");
        const qint64 now = FakeClock::defaultStart().toSecsSinceEpoch();
        // Pro without an expiration: now plus 30 * 24 * 3600 = 2592000 seconds, and the trial date
        // is ignored.
        QTest::newRow("pro without expiration")
            << true << qint64(-1) << qint64(1800000000999) << now + 30 * 24 * 3600;
        // Free account: trial 1800000000999 ms becomes 1800000000 s with the fraction dropped, and
        // expiration 1900000000000 is ignored.
        QTest::newRow("free uses the trial end, fraction cut off")
            << false << qint64(1900000000000) << qint64(1800000000999) << qint64(1800000000);
    }

    void phoneStartSendsTheTwentyMembersInOrder() {
        QFETCH(bool, pro);
        QFETCH(qint64, expirationMs);
        QFETCH(qint64, trialExpirationMs);
        QFETCH(qint64, expireDate);
        usePlatform("ios");
        ScopedFakeClock clock;
        FakeNativeSide native;
        native.answer(vpnChannel, "startConnection", {});
        Account account = proAccount();
        account.type = pro ? AccountType::PRO : AccountType::FREE;
        // A row value of -1 leaves expirationDate unset.
        if (expirationMs >= 0) account.expirationDate = QDateTime::fromMSecsSinceEpoch(expirationMs);
        account.trialExpirationDate = QDateTime::fromMSecsSinceEpoch(trialExpirationMs);
        ConnectionRequest start = request(account);
        // Allowed apps are joined as "com.a,com.b", and disallowApps is an empty string.
        start.allowedApps = QStringList({"com.a", "com.b"});

        QVERIFY(waitForTask(VpnService::startConnection(start)).value);
        QCOMPARE(native.calls().size(), 1);
        const FakeNativeSide::Call call = native.calls().first();
        QCOMPARE(call.method, QStringLiteral("startConnection"));
        // ChannelMap keeps insertion order, so keys() is compared in order.
        const ChannelMap map = call.arguments.value<ChannelMap>();
        QCOMPARE(map.keys(), QStringList({"nodeIDName",
                                          "nodeName",
                                          "nodeType",
                                          "nodeTransport",
                                          "nodeProtocol",
                                          "nodeHost",
                                          "nodePort",
                                          "nodePath",
                                          "accountID",
                                          "accountType",
                                          "proxyToken",
                                          "useSmartRouting",
                                          "dnsMode",
                                          "primaryDNS",
                                          "isPrimaryDNSOverVPN",
                                          "secondaryDNS",
                                          "isSecondaryDNSOverVPN",
                                          "expireDate",
                                          "allowApps",
                                          "disallowApps"}));
        const QVariantList expected{
            "tokyo-1",         "Tokyo", "pro",          "wss",         "socks5",
            "jp1.example.net", 443,     "/ws",          "u-42",        pro ? "pro" : "free",
            "proxy-token",     true,    "TCP_Override", "1.1.1.1",     true,
            "8.8.8.8",         false,   expireDate,     "com.a,com.b", ""};
        // Each value is looked up by the key at the same position, so order and content are
        // checked together.
        for (int i = 0; i < expected.size(); ++i)
            QCOMPARE(map.value(map.keys()[i]), expected[i]);
        QCOMPARE(call.arguments.toMap().size(),
                 20); // readable as a plain map as well
    }

    // A Connected event starts a poll of getConnectionStats once a second, which goes on through
    // Reconnecting. The unknown name "connected" counts as Disconnected and stops the poll, so the
    // count stays at three.
    void phoneStateEventsDriveTheStatisticsPoll() {
        usePlatform("ios");
        ScopedFakeClock clock;
        FakeNativeSide native;
        native.answer(vpnChannel, "getConnectionStats",
                      QStringLiteral(R"({"bytesIn":10,"bytesOut":20,"connectionStartDate":5})"));
        VpnService vpn;
        Received<VpnState> states(vpn.stateStream(), this);
        Received<VpnStats> stats(vpn.statsStream(), this);

        native.pushEvent("vpn_state", QStringLiteral("Connected"));
        runPendingEvents();
        QCOMPARE(vpn.state(), VpnState::Connected);
        clock.advance(2s);
        // Two seconds give two polls.
        QCOMPARE(native.callsOn(vpnChannel).size(), 2);
        QCOMPARE((*stats).last(), (VpnStats{10, 20, 5}));

        native.pushEvent("vpn_state",
                         QStringLiteral("Reconnecting")); // the poll goes on
        runPendingEvents();
        clock.advance(1s);
        QCOMPARE(native.callsOn(vpnChannel).size(), 3);

        native.pushEvent("vpn_state",
                         QStringLiteral("connected")); // not a state name: Disconnected
        runPendingEvents();
        clock.advance(3s);
        QCOMPARE(native.callsOn(vpnChannel).size(), 3);
        // The leading Disconnected is the current state replayed when the first listener
        // subscribed.
        QCOMPARE(*states, QList<VpnState>({VpnState::Disconnected, VpnState::Connected,
                                           VpnState::Reconnecting, VpnState::Disconnected}));
    }

    // An error on vpn_state sends Disconnected to listeners without changing state(). Stats that
    // are not JSON and an app list given as QVariant() are dropped, so each stream holds only its
    // replay plus one valid value.
    void phoneChannelEventsAndErrors() {
        usePlatform("android");
        FakeNativeSide native;
        VpnService vpn;
        Received<VpnState> states(vpn.stateStream(), this);
        Received<VpnStats> stats(vpn.statsStream(), this);
        Received<QList<AppInfo>> apps(vpn.appListStream(), this);
        runPendingEvents();
        native.pushEvent("vpn_state", QStringLiteral("Connecting"));
        native.pushError("vpn_state", PlatformException("broken"));
        native.pushEvent("vpn_stats", QStringLiteral(R"({"connectionStartDate": 1})"));
        native.pushEvent("vpn_stats", QStringLiteral("not json"));
        native.pushEvent("app_list", QVariant());
        const auto app = [](const QString &name) {
            return QVariantMap{{"name", name}, {"icon", QByteArray("png")}, {"package_name", "pkg." + name}};
        };
        native.pushEvent("app_list", QVariantList{app("maps"), app("Zoom"), app("Atlas")});
        runPendingEvents();

        QCOMPARE(*states,
                 QList<VpnState>({VpnState::Disconnected, VpnState::Connecting, VpnState::Disconnected}));
        QCOMPARE(vpn.state(),
                 VpnState::Connecting); // an error is only told, not kept
        QCOMPARE((*stats).last(), (VpnStats{0, 0, 1}));
        QCOMPARE((*stats).size(), 2);
        QCOMPARE((*apps).size(), 2);
        QStringList names;
        for (const AppInfo &info : (*apps).last())
            names << info.name;
        // Names are sorted case-sensitively, so uppercase "Atlas" and "Zoom" come before "maps".
        QCOMPARE(names, QStringList({"Atlas", "Zoom", "maps"}));
        QCOMPARE(vpn.appList().first().packageName, QStringLiteral("pkg.Atlas"));
    }

    // initialize asks for the state and stats; finding Connected starts the poll, so one second
    // later there is a third call.
    void phoneInitializePollsATunnelAlreadyUp() {
        usePlatform("ios");
        ScopedFakeClock clock;
        FakeNativeSide native;
        native.answer(vpnChannel, "getConnectionStats", QStringLiteral(R"({"bytesIn":1})"));
        native.answer(vpnChannel, "getConnectionState", QStringLiteral("Connected"));
        VpnService vpn;
        QVERIFY(waitForTask(vpn.initialize()).value);
        QCOMPARE(vpn.state(), VpnState::Connected);
        // Only bytesIn is given: bytesOut becomes 0, and the start date becomes nullopt.
        QCOMPARE(vpn.stats(), (VpnStats{1, 0, std::nullopt}));
        clock.advance(1s);
        QCOMPARE(native.callsOn(vpnChannel).size(), 3);
    }

    // On iOS both native calls fail and each is reported. macOS and Linux send no native call, and
    // they report nothing even with no service listening.
    void stopAndLogoutNeverFail_data() {
        QTest::addColumn<QByteArray>("platform");
        QTest::addColumn<QStringList>("methods");
        QTest::addColumn<int>("reports");
        QTest::newRow("ios") << QByteArray("ios") << QStringList({"stopConnection", "logout"}) << 2;
        QTest::newRow("macos") << QByteArray("macos") << QStringList() << 0;
        QTest::newRow("linux") << QByteArray("linux") << QStringList() << 0;
    }

    void stopAndLogoutNeverFail() {
        QFETCH(QByteArray, platform);
        QFETCH(QStringList, methods);
        QFETCH(int, reports);
        qputenv("OSTREL_PLATFORM", platform);
        // Resetting the fake leaves nothing listening at the address, so desktop requests have
        // nowhere to go.
        m_service.reset();     // nothing listens at the service's address
        FakeNativeSide native; // answers nothing: every call fails
        RecordingCrashReporter reporter;
        QVERIFY(waitForTask(VpnService::stopConnection()).value);
        QVERIFY(waitForTask(VpnService::logout()).value);
        QStringList called;
        for (const auto &call : native.calls()) {
            called << call.method;
            // Stop and logout each carry an empty map.
            QCOMPARE(call.arguments, QVariant(QVariantMap()));
        }
        QCOMPARE(called, methods);
        QCOMPARE(reporter.exceptions.size(), reports);
    }

    // licenseID comes from OSTREL_CHAT_LICENSE, set in initTestCase.
    void supportChatCarriesTheLicenceAndEMail() {
        usePlatform("ios");
        FakeNativeSide native;
        native.answer(vpnChannel, "showSupportChat", {});
        QVERIFY(waitForTask(VpnService::showSupportChat("ann@example.com")).value);
        QCOMPARE(native.calls().first().arguments,
                 QVariant(QVariantMap{{"licenseID", "12345678"}, {"email", "ann@example.com"}}));
    }

    // Only exact names parse; lower case, the "VpnState." form and the empty string all give
    // Disconnected.
    void stateNames_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<VpnState>("state");
        QTest::newRow("Connected") << "Connected" << VpnState::Connected;
        QTest::newRow("Disconnecting") << "Disconnecting" << VpnState::Disconnecting;
        QTest::newRow("Error") << "Error" << VpnState::Error;
        QTest::newRow("lower case") << "connected" << VpnState::Disconnected;
        QTest::newRow("full text form") << "VpnState.Connected" << VpnState::Disconnected;
        QTest::newRow("empty") << "" << VpnState::Disconnected;
    }

    void stateNames() {
        QFETCH(QString, name);
        QFETCH(VpnState, state);
        QCOMPARE(vpnStateFromChannelName(name), state);
        // toText writes the "VpnState." form, which vpnStateFromChannelName does not read back.
        QCOMPARE(toText(VpnState::Reconnecting), QStringLiteral("VpnState.Reconnecting"));
    }
};

OSTREL_TEST_MAIN(TestVpnService)
#include "tst_vpn_service.moc"
