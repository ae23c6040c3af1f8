/*
 * Tests how the desktop client talks to the background service over loopback HTTP, using a fake
 * service that records each request and replies with set bodies, statuses and delays. Environment
 * variables set once in initTestCase give the default service address, the running-port file and
 * the installer path. For each test, init binds a fresh fake to that same port, shortens the
 * time-outs and clears any discovered address, and cleanup restores them. Platform behaviour is
 * switched through OSTREL_PLATFORM, while socket ownership, process runs and crash reports are
 * observed through recording helpers that live only inside a test.
 */
#include "api/desktop_api_service.h"
#include "api/reply_size_limit.h"
#include "platform/socket_owner.h"
#include "platform/timings.h"
#include "support/fake_background_service.h"
#include "support/json_text.h"
#include "support/log_capture.h"
#include "support/recording_crash_reporter.h"
#include "support/recording_process_runner.h"
#include "support/task_outcome.h"
#include "support/test_main.h"

#include <QTemporaryDir>
#include <unistd.h>

using namespace ostrel;
using namespace ostrel::test;
using namespace std::chrono_literals;

namespace {

// Builds a node with a fixed name and host; only transport, port and path vary, and the expected
// proxy URL in the start rows is assembled from these three.
VpnNode node(VpnNodeTransport transport, qint64 port, const QString &path) {
    VpnNode node;
    node.idname = QStringLiteral("tokyo-1");
    node.transport = transport;
    node.host = QStringLiteral("jp1.example.net");
    node.port = port;
    node.path = path;
    return node;
}

// Builds an account with a fixed uid; only the type and the email vary between rows.
Account account(AccountType type, std::optional<QString> email) {
    Account account;
    account.uid = QStringLiteral("u-42");
    account.type = type;
    account.email = std::move(email);
    return account;
}

// Nothing listens there: requests are refused at once.
const QString nowhere = QStringLiteral("http://127.0.0.1:1");

using TruthOperation = QCoro::Task<bool> (*)();

// Pairs an endpoint with the call that reaches it, so truthAnswers can run the same checks against
// each one.
struct TruthPath {
    const char *path;
    TruthOperation operation;
};

// Rows carry only an int index into this table, and the test looks up both path and call from it.
// The isPortAvailable entry turns its optional answer into a bool, so a missing answer and "false"
// both count as false.
const TruthPath truthPaths[] = {
    {"/isrunning", [] { return DesktopApiService::isServiceRunning(DesktopApiService::apiBaseUrl()); }},
    {"/isportavailable",
     []() -> QCoro::Task<bool> { co_return (co_await DesktopApiService::isPortAvailable(1080)) == true; }},
    {"/setsocksport", [] { return DesktopApiService::setSOCKSPorts(1081, 1080); }},
    {"/isdnscryptrunning", [] { return DesktopApiService::isDNSCryptRunning(); }},
    {"/reinstalldnscrypt", [] { return DesktopApiService::reinstallDNSCrypt(); }},
};

// Says every listener belongs to one user, while it lives.
class ListenerOwnedBy final : public SocketOwnerLookup {
public:
    // Installs itself as the process-wide owner lookup for as long as it lives; the destructor
    // sets it back to null, so later tests run without this override.
    explicit ListenerOwnedBy(uint uid) : m_uid(uid) { setSocketOwners(this); }
    ~ListenerOwnedBy() override { setSocketOwners(nullptr); }
    // Any pair of endpoints maps to the one uid, so the far side of every connection appears owned
    // by that user.
    std::optional<uint> connectionOwner(const TcpEndpoint &, const TcpEndpoint &) const override {
        return m_uid;
    }
    QList<uint> loopbackListenerOwners(quint16) const override { return {m_uid}; }

private:
    // The uid reported for every listener and every connection.
    uint m_uid;
};

} // namespace

// These declarations let the types below serve as QTest columns and be read back with QFETCH.
Q_DECLARE_METATYPE(ostrel::VpnNode)
Q_DECLARE_METATYPE(ostrel::Account)
Q_DECLARE_METATYPE(std::optional<qint64>)
Q_DECLARE_METATYPE(std::optional<QByteArray>)
Q_DECLARE_METATYPE(std::optional<ostrel::TunnelTraffic>)

class TestDesktopApiService : public QObject {
    Q_OBJECT

    Timings m_savedTimings;
    // Holds the running-port file; the directory and the file go away with the test object.
    QTemporaryDir m_folder;
    // The default address is read once per process: one port serves every test, a fresh fake each time.
    QString m_defaultUrl;
    // Port of the first fake; every later fake binds it again, so the address read from
    // OSTREL_SERVICE_URL stays reachable.
    quint16 m_defaultPort = 0;
    // Owned through a pointer so a test can reset it to close the listener, leaving the default
    // address refusing connections.
    std::unique_ptr<FakeBackgroundService> m_service;

    // The path handed to the client through OSTREL_SERVICE_PORT_FILE in initTestCase.
    QString portFilePath() const { return m_folder.filePath(QStringLiteral("running_port")); }

    // Truncates before writing, so each call replaces whatever an earlier call left in the file.
    void writePortFile(const QByteArray &text) {
        QFile file(portFilePath());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    }

private slots:
    // The environment is set before any call into DesktopApiService, since the default address is
    // read once per process. The installer path holds a space and double quotes so the installer
    // test can check how it is quoted.
    void initTestCase() {
        m_service = std::make_unique<FakeBackgroundService>();
        m_defaultPort = m_service->port();
        m_defaultUrl = m_service->baseUrl();
        qputenv("OSTREL_SERVICE_URL", m_defaultUrl.toUtf8());
        qputenv("OSTREL_SERVICE_PORT_FILE", portFilePath().toUtf8());
        qputenv("OSTREL_SERVICE_INSTALLER", R"(/Applications/O "x"/ostrel-service)");
    }

    // The old fake is destroyed before the new one is made, which frees the port the new one
    // binds. Removing the port file keeps discovery tests from seeing one an earlier test wrote,
    // and resetting the base URL drops an address an earlier discovery switched to. The short
    // time-outs make the 800 ms and 150 ms replies used below count as late.
    void init() {
        m_service.reset();
        m_service = std::make_unique<FakeBackgroundService>(m_defaultPort);
        QVERIFY(m_service->isListening());
        QFile::remove(portFilePath());
        m_savedTimings = timings();
        timings().serviceCommandTimeout = 500ms;
        timings().serviceStartTimeout = 500ms;
        timings().serviceStatsTimeout = 100ms;
        DesktopApiService::resetApiBaseUrl();
    }

    // Puts back the saved time-outs and removes the forced platform, so the next test starts from
    // the same state.
    void cleanup() {
        timings() = m_savedTimings;
        qunsetenv("OSTREL_PLATFORM");
        DesktopApiService::resetApiBaseUrl();
    }

    // Five rows for each of the five paths: only the exact body "true" reads as true. Upper case,
    // a trailing line end and "false" all read as false, and a 500 status with "true" still reads
    // as true.
    void truthAnswers_data() {
        QTest::addColumn<int>("path");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("expected");
        for (int i = 0; i < int(std::size(truthPaths)); ++i) {
            const char *path = truthPaths[i].path;
            QTest::addRow("%s true", path) << i << QByteArray("true") << 200 << true;
            QTest::addRow("%s TRUE", path) << i << QByteArray("TRUE") << 200 << false;
            QTest::addRow("%s true+line end", path) << i << QByteArray("true\n") << 200 << false;
            QTest::addRow("%s false", path) << i << QByteArray("false") << 200 << false;
            QTest::addRow("%s status ignored", path) << i << QByteArray("true") << 500 << true;
        }
    }

    // Besides the answer, each call must send exactly one POST to its own path and leave the
    // fake's violation list empty.
    void truthAnswers() {
        QFETCH(int, path);
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        QFETCH(bool, expected);
        FakeBackgroundService &service = *m_service;
        service.answer(QLatin1String(truthPaths[path].path), body, status);

        QCOMPARE(awaitTask(truthPaths[path].operation()), expected);
        QCOMPARE(service.paths(), QStringList{QLatin1String(truthPaths[path].path)});
        QCOMPARE(service.requests().first().method, QByteArray("POST"));
        QCOMPARE(service.violations(), QStringList());
    }

    // Each way of getting no answer reads as false: a late reply, a dropped request, a refused
    // connection and an address whose port is not a number.
    void truthPathsFailWithoutAReply() {
        FakeBackgroundService &service = *m_service;
        service.answer(QStringLiteral("/isrunning"), "true", 200, 800ms); // past the 500 ms time-out
        service.dropRequestsTo(QStringLiteral("/isdnscryptrunning"));
        QVERIFY(!awaitTask(DesktopApiService::isServiceRunning(service.baseUrl())));
        QVERIFY(!awaitTask(DesktopApiService::isDNSCryptRunning()));
        QVERIFY(!awaitTask(DesktopApiService::isServiceRunning(nowhere)));
        QVERIFY(!awaitTask(DesktopApiService::isServiceRunning(QStringLiteral("http://127.0.0.1:port"))));
    }

    // The body is "true" followed by as many spaces as the limit, four bytes over it; the leading
    // "true" must not be accepted, and the refusal is logged under ostrel.vpn.
    void oversizedRepliesAreRefused() {
        LogCapture log;
        m_service->answer(QStringLiteral("/isrunning"),
                          "true" + QByteArray(ReplySizeLimit::backgroundService, ' '));
        QVERIFY(!awaitTask(DesktopApiService::isServiceRunning(m_service->baseUrl())));
        QVERIFY(log.messages("ostrel.vpn").join(' ').contains("with more than"));
    }

    // Ports go to /setsocksport as JSON strings, 1081 as "port4" and 1080 as "port5";
    // /isportavailable receives the bare decimal text with a UTF-8 text/plain content type.
    void portBodies() {
        FakeBackgroundService &service = *m_service;
        QVERIFY(awaitTask(DesktopApiService::setSOCKSPorts(1081, 1080)));
        QCOMPARE(awaitTask(DesktopApiService::isPortAvailable(1080)), std::optional<bool>(true));

        QCOMPARE(service.requestsTo("/setsocksport").first().body,
                 QByteArray(R"({"port4":"1081","port5":"1080"})"));
        const HttpRequest portQuestion = service.requestsTo("/isportavailable").first();
        QCOMPARE(portQuestion.body, QByteArray("1080"));
        QCOMPARE(portQuestion.header("Content-Type"), QByteArray("text/plain; charset=utf-8"));
        QCOMPARE(service.violations(), QStringList());
    }

    // Two identical calls must reach the fake on two distinct connections; none is reused.
    void everyRequestOpensItsOwnConnection() {
        FakeBackgroundService &service = *m_service;
        awaitTask(DesktopApiService::isDNSCryptRunning());
        awaitTask(DesktopApiService::isDNSCryptRunning());
        const QList<HttpRequest> requests = service.requests();
        QCOMPARE(requests.size(), 2);
        QVERIFY(requests[0].connection != requests[1].connection);
    }

    // The proxy URL joins the transport scheme, host, port and path, and an empty path adds
    // nothing. PRO accounts send "pro:" before the uid and FREE accounts send "trial:"; a missing
    // email is sent as null.
    void startSendsTheProxyCredentials_data() {
        QTest::addColumn<VpnNode>("node");
        QTest::addColumn<Account>("account");
        QTest::addColumn<bool>("smartRouting");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("pro over wss with a path")
            << node(VpnNodeTransport::WSS, 443, "/ws") << account(AccountType::PRO, "ann@example.com") << true
            << QByteArray(R"({"proxy":"wss://jp1.example.net:443/ws","username":"pro:u-42",)"
                          R"("password":"proxy-token","useSmartRouting":true,"email":"ann@example.com"})");
        QTest::newRow("free as trial over ws without a path")
            << node(VpnNodeTransport::WS, 8080, "") << account(AccountType::FREE, std::nullopt) << false
            << QByteArray(R"({"proxy":"ws://jp1.example.net:8080","username":"trial:u-42",)"
                          R"("password":"proxy-token","useSmartRouting":false,"email":null})");
    }

    // The whole request body is compared byte for byte, so member order and spacing are part of
    // what is checked.
    void startSendsTheProxyCredentials() {
        QFETCH(VpnNode, node);
        QFETCH(Account, account);
        QFETCH(bool, smartRouting);
        QFETCH(QByteArray, body);
        FakeBackgroundService &service = *m_service;
        QVERIFY(awaitTask(DesktopApiService::startConnection(node, account, "proxy-token", smartRouting)));
        QCOMPARE(service.requestsTo("/enable_proxy").first().body, body);
        QCOMPARE(service.violations(), QStringList());
    }

    // Starting succeeds on any HTTP reply, even status 500 with "false"; only a reply later than
    // the 500 ms time-out or a refused connection makes it fail.
    void startCountsAnyReplyButNoReply() {
        FakeBackgroundService &service = *m_service;
        const VpnNode wss = node(VpnNodeTransport::WSS, 443, "/ws");
        const Account pro = account(AccountType::PRO, std::nullopt);

        service.answer(QStringLiteral("/enable_proxy"), "false", 500);
        QVERIFY(awaitTask(DesktopApiService::startConnection(wss, pro, "t", true)));
        service.answer(QStringLiteral("/enable_proxy"), "true", 200, 800ms);
        QVERIFY(!awaitTask(DesktopApiService::startConnection(wss, pro, "t", true)));
        m_service.reset(); // nothing listens at the default address now
        QVERIFY(!awaitTask(DesktopApiService::startConnection(wss, pro, "t", true)));
    }

    // The test checks only that the task finishes with a value, both with the fake present and
    // with nothing listening.
    void stopCompletesWhateverHappens() {
        FakeBackgroundService &service = *m_service;
        QVERIFY(waitForTask(DesktopApiService::stopConnection()).value.has_value());
        QCOMPARE(service.paths(), QStringList{"/disable_proxy"});
        m_service.reset(); // nothing listens at the default address now
        QVERIFY(waitForTask(DesktopApiService::stopConnection()).value.has_value());
    }

    // Only bare decimal digits give a start date; "false", letters, a trailing line end, an empty
    // body and a reply past the stats time-out give none.
    void startDateAndState_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("delayMs");
        QTest::addColumn<std::optional<qint64>>("startDate");
        QTest::newRow("proxying") << QByteArray("1700000000123") << 0 << std::optional<qint64>(1700000000123);
        QTest::newRow("not proxying") << QByteArray("false") << 0 << std::optional<qint64>();
        QTest::newRow("letters") << QByteArray("abc") << 0 << std::optional<qint64>();
        QTest::newRow("digits and a line end")
            << QByteArray("1700000000123\n") << 0 << std::optional<qint64>();
        QTest::newRow("empty") << QByteArray("") << 0 << std::optional<qint64>();
        // 150 ms against the 100 ms time-out: a 1.5 s reply to the 1 s question
        QTest::newRow("too late") << QByteArray("1700000000123") << 150 << std::optional<qint64>();
    }

    // One configured reply feeds three readers: the stats must equal {0, 0, start date}, the state
    // is Connected exactly when a date was read, and the date comes back in local time.
    void startDateAndState() {
        QFETCH(QByteArray, body);
        QFETCH(int, delayMs);
        QFETCH(std::optional<qint64>, startDate);
        FakeBackgroundService &service = *m_service;
        service.answer(QStringLiteral("/proxy_stats"), body, 200, std::chrono::milliseconds(delayMs));

        const VpnStats stats = awaitTask(DesktopApiService::getConnectionStats());
        QCOMPARE(stats, (VpnStats{0, 0, startDate}));
        const VpnState state = awaitTask(DesktopApiService::getConnectionState());
        QCOMPARE(state, startDate ? VpnState::Connected : VpnState::Disconnected);
        const std::optional<QDateTime> date = awaitTask(DesktopApiService::proxyStartDate());
        QCOMPARE(date.has_value(), startDate.has_value());
        if (date) QCOMPARE(date->timeSpec(), Qt::LocalTime);
    }

    // The live traffic: read from {"up", "down"}; anything else (a service without the path answers 404,
    // no tunnel answers "false") shows nothing.
    void trafficStats_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        QTest::addColumn<std::optional<TunnelTraffic>>("traffic");
        const auto none = std::optional<TunnelTraffic>();
        // 5000000000 is above the 32-bit range, so the down count has to be read as a 64-bit
        // value.
        QTest::newRow("read") << js("{'up':1200,'down':5000000000}") << 200
                              << std::optional(TunnelTraffic{1200, 5000000000});
        QTest::newRow("members in any order") << js("{'down':0,'up':0}") << 200 << std::optional(TunnelTraffic{});
        QTest::newRow("no tunnel") << QByteArray("false") << 200 << none;
        QTest::newRow("path unknown") << QByteArray("false") << 404 << none;
        QTest::newRow("not JSON") << QByteArray("up 1 down 2") << 200 << none;
        QTest::newRow("a member missing") << js("{'up':1}") << 200 << none;
        QTest::newRow("text for a number") << js("{'up':'1','down':2}") << 200 << none;
        QTest::newRow("negative") << js("{'up':-1,'down':2}") << 200 << none;
        QTest::newRow("fraction") << js("{'up':1.5,'down':2}") << 200 << none;
        // This is 2^64 − 1, above the qint64 maximum of 2^63 − 1, so it is refused even though it
        // fits an unsigned 64-bit number.
        QTest::newRow("beyond 64 bits") << js("{'up':18446744073709551615,'down':2}") << 200 << none;
        QTest::newRow("an array") << js("[1,2]") << 200 << none;
    }

    // Each case must ask /traffic_stats exactly once and leave the fake's violation list empty.
    void trafficStats() {
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        QFETCH(std::optional<TunnelTraffic>, traffic);
        m_service->answer(QStringLiteral("/traffic_stats"), body, status);
        QCOMPARE(awaitTask(DesktopApiService::trafficStats()), traffic);
        QCOMPARE(m_service->paths(), QStringList{"/traffic_stats"});
        QVERIFY(m_service->violations().isEmpty());
    }

    // The statistics are asked every second: a service that stays away is logged once, not every time.
    void aServiceThatStaysAwayIsLoggedOnce() {
        // Three refused requests in a row produce one log line. An answer, even "false", logs the
        // recovery once, and the next refusal is logged again, which gives the three lines
        // compared at the end.
        LogCapture log;
        m_service.reset();
        for (int i = 0; i < 3; ++i)
            QVERIFY(!awaitTask(DesktopApiService::proxyStartDate()));
        // Binds the default port again, the same way init does.
        m_service = std::make_unique<FakeBackgroundService>(m_defaultPort);
        m_service->answer(QStringLiteral("/proxy_stats"), "false");
        QVERIFY(!awaitTask(DesktopApiService::proxyStartDate()));
        QVERIFY(!awaitTask(DesktopApiService::proxyStartDate()));
        m_service.reset();
        QVERIFY(!awaitTask(DesktopApiService::proxyStartDate()));
        const QString refused = "Request /proxy_stats to the background service failed: Connection refused";
        QCOMPARE(log.messages("ostrel.vpn"),
                 QStringList({refused, "The background service answers /proxy_stats again", refused}));
    }

    void discoveryFollowsTheRunningPortFile_data() {
        QTest::addColumn<QByteArray>("platform");
        QTest::newRow("macos") << QByteArray("macos");
        QTest::newRow("linux") << QByteArray("linux");
    }

    // On macOS and Linux, discovery reads the port file, asks /isrunning at that port and switches
    // the base URL to it without touching the default address. ignoreMessage also fails the test
    // if the info line is never printed.
    void discoveryFollowsTheRunningPortFile() {
        QFETCH(QByteArray, platform);
        qputenv("OSTREL_PLATFORM", platform);
        FakeBackgroundService &atDefault = *m_service;
        FakeBackgroundService atPort;
        writePortFile(QByteArray::number(atPort.port()));

        QTest::ignoreMessage(QtInfoMsg,
                             qPrintable(QStringLiteral("Service is running on port %1").arg(atPort.port())));
        QVERIFY(awaitTask(DesktopApiService::discoverService()));
        QCOMPARE(DesktopApiService::apiBaseUrl(), atPort.baseUrl());
        QVERIFY(atDefault.requests().isEmpty());

        // Every later request goes to the discovered port.
        awaitTask(DesktopApiService::isDNSCryptRunning());
        QCOMPARE(atPort.paths(), QStringList({"/isrunning", "/isdnscryptrunning"}));
    }

    // "%1" stands for the fake's port, so for port 54321 the first row writes "54321\n"; any text
    // beyond the bare digits makes the file unusable.
    void discoveryFallsBackToTheDefaultAddress_data() {
        QTest::addColumn<std::optional<QByteArray>>("fileText");
        QTest::newRow("no file") << std::optional<QByteArray>();
        QTest::newRow("line end after the port") << std::optional<QByteArray>("%1\n");
        QTest::newRow("a host after the port") << std::optional<QByteArray>("%1@example.com");
        QTest::newRow("a path after the port") << std::optional<QByteArray>("%1/evil");
        QTest::newRow("not running at the port") << std::optional<QByteArray>("%1!");
    }

    // Whatever is wrong with the file, discovery falls back to asking /isrunning at the default
    // address, which keeps the base URL there. The fake at the port answers "false", so only the
    // bare-port row sends it a request.
    void discoveryFallsBackToTheDefaultAddress() {
        QFETCH(std::optional<QByteArray>, fileText);
        qputenv("OSTREL_PLATFORM", "macos");
        FakeBackgroundService &atDefault = *m_service;
        FakeBackgroundService atPort;
        atPort.answer(QStringLiteral("/isrunning"), "false");
        if (fileText) {
            const QByteArray port = QByteArray::number(atPort.port());
            // "!" marks the case of a good port where the service does not run
            writePortFile(fileText->endsWith('!') ? port : QString::fromLatin1(*fileText).arg(port).toUtf8());
        }

        QVERIFY(awaitTask(DesktopApiService::discoverService()));
        QCOMPARE(DesktopApiService::apiBaseUrl(), atDefault.baseUrl());
        QCOMPARE(atDefault.paths(), QStringList{"/isrunning"});
        QCOMPARE(atPort.requests().size(), fileText && fileText->endsWith('!') ? 1 : 0);
    }

    // With no port file and nothing at the default address, discovery reports failure and leaves
    // the base URL at the default.
    void failedDiscoveryKeepsTheAddress() {
        qputenv("OSTREL_PLATFORM", "macos");
        m_service.reset(); // nothing listens at the default address now
        QVERIFY(!awaitTask(DesktopApiService::discoverService()));
        QCOMPARE(DesktopApiService::apiBaseUrl(), m_defaultUrl);
    }

    // On Windows discovery succeeds at once: it ignores the port file and sends no request at all.
    void noDiscoveryOnWindows() {
        qputenv("OSTREL_PLATFORM", "windows");
        FakeBackgroundService &atDefault = *m_service;
        FakeBackgroundService atPort;
        writePortFile(QByteArray::number(atPort.port()));
        QVERIFY(awaitTask(DesktopApiService::discoverService()));
        QCOMPARE(DesktopApiService::apiBaseUrl(), atDefault.baseUrl());
        QVERIFY(atDefault.requests().isEmpty());
        QVERIFY(atPort.requests().isEmpty());
    }

    // Linux: a listener of another user on the service's port gets neither a question nor the proxy token
    // and the e-mail address; one of this user or of the administrator does.
    void linuxTalksOnlyToItsOwnUsersService_data() {
        // uid 0 is the administrator row; getuid() + 1000 is simply a uid other than the current
        // one.
        QTest::addColumn<uint>("owner");
        QTest::addColumn<bool>("answered");
        QTest::newRow("this user") << uint(getuid()) << true;
        QTest::newRow("the administrator") << 0u << true;
        QTest::newRow("another user") << uint(getuid() + 1000) << false;
    }

    // The lookup reports the given owner for every listener. When that owner is refused, neither
    // call sends anything, so the fake sees no path at all.
    void linuxTalksOnlyToItsOwnUsersService() {
        QFETCH(uint, owner);
        QFETCH(bool, answered);
        qputenv("OSTREL_PLATFORM", "linux");
        const ListenerOwnedBy lookup(owner);
        FakeBackgroundService &service = *m_service;

        QCOMPARE(awaitTask(DesktopApiService::isServiceRunning(DesktopApiService::apiBaseUrl())), answered);
        const VpnNode tokyo = node(VpnNodeTransport::WSS, 443, QStringLiteral("/ws"));
        QCOMPARE(
            awaitTask(DesktopApiService::startConnection(tokyo, account(AccountType::PRO, "ann@example.com"),
                                                         QStringLiteral("proxy-token"), true)),
            answered);
        QCOMPARE(service.paths(), answered ? QStringList({"/isrunning", "/enable_proxy"}) : QStringList());
    }

    void installerRunsThroughOsascriptAsOneHarmlessScript() {
        qputenv("OSTREL_PLATFORM", "macos");
        RecordingProcessRunner runner;
        RecordingCrashReporter reporter;
        const QString hostilePrompt = "Say \"hi\" \\ then\" & do shell script \"rm -rf ~";

        QVERIFY(awaitTask(DesktopApiService::reinstallService(hostilePrompt)));
        QCOMPARE(runner.runs.size(), 1);
        QCOMPARE(runner.runs[0].program, QStringLiteral("/usr/bin/osascript"));
        // Written without raw strings: moc loses its way in raw strings holding backslashes.
        const QString script = "do shell script ((quoted form of \"/Applications/O "
                               "\\\"x\\\"/ostrel-service\") & \" install 2>&1\")"
                               " with prompt \"Say \\\"hi\\\" \\\\ then\\\" & do shell script \\\"rm -rf ~\""
                               " with administrator privileges";
        QCOMPARE(runner.runs[0].arguments, QStringList({"-e", script}));
        QVERIFY(reporter.exceptions.isEmpty());
    }

    // Each row fails differently: a cancelled password dialog exits with 1, a missing osascript
    // never starts, a line break in the prompt stops the call before any run, and other platforms
    // never run it.
    void installerFailuresAreReported_data() {
        QTest::addColumn<bool>("started");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<QByteArray>("platform");
        QTest::addColumn<int>("runs");
        QTest::newRow("password dialog cancelled") << true << 1 << "Install" << QByteArray("macos") << 1;
        QTest::newRow("osascript missing") << false << -1 << "Install" << QByteArray("macos") << 1;
        QTest::newRow("line break in the prompt") << true << 0 << "Install\ndo" << QByteArray("macos") << 0;
        QTest::newRow("not on macOS") << true << 0 << "Install" << QByteArray("windows") << 0;
    }

    // Every failure, whether or not a process ran, must make the call return false and reach the
    // crash reporter exactly once.
    void installerFailuresAreReported() {
        QFETCH(bool, started);
        QFETCH(int, exitCode);
        QFETCH(QString, prompt);
        QFETCH(QByteArray, platform);
        QFETCH(int, runs);
        qputenv("OSTREL_PLATFORM", platform);
        RecordingProcessRunner runner;
        runner.result = ProcessResult{started, false, exitCode, "User canceled. (-128)", {}};
        RecordingCrashReporter reporter;

        QVERIFY(!awaitTask(DesktopApiService::reinstallService(prompt)));
        QCOMPARE(runner.runs.size(), runs);
        QCOMPARE(reporter.exceptions.size(), 1);
    }
};

OSTREL_TEST_MAIN(TestDesktopApiService)
#include "tst_desktop_api_service.moc"
