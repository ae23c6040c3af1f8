// The background service alone, in this process, with the real proxy engine: the exact answer of every
// path as a tunnel comes up, moves and goes, bad bodies answered "false" without harm, the ports kept
// across a restart, a caller of another user closed unanswered, one that leaves mid-request no obstacle
// to the others, another port when the usual one is taken, the engine's death seen at the next question,
// an idle engine not asked again, and no proxy token in any log line.

#include "core/background_service.h"
#include "core/engine_traffic.h"
#include "core/kept_ports.h"
#include "core/process_io.h"
#include "support/blocking_http_client.h"
#include "support/json_text.h"
#include "support/log_capture.h"
#include "support/tcp_ports.h"
#include "support/test_main.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <csignal>
#include <memory>
#include <unistd.h>

using namespace ostrel;
using namespace ostrel::service;
using namespace ostrel::test;

namespace {

// The installed engine; start() uses it by default, and the talkative script hands over to it.
const QString engine = QStringLiteral("/usr/bin/v2ray");
// A recognisable token, so the log check can search every captured line for it.
const QByteArray proxyToken = "pt-0123456789abcdef";

// A connection within one second means something listens on the port on the loopback address.
bool accepts(quint16 port) {
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    return socket.waitForConnected(1000);
}

// Sends a SOCKS5 greeting offering no authentication (3 bytes) and returns the answer.
QByteArray socksGreeting(quint16 port) {
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    if (!socket.waitForConnected(1000)) return {};
    socket.write(QByteArray::fromHex("050100"));
    // Waits until the two-byte SOCKS5 method reply is in, or a second passes without data; the
    // greeting and this reply are the 3 bytes up and 2 down that the traffic checks expect.
    while (socket.bytesAvailable() < 2 && socket.waitForReadyRead(1000)) {
    }
    return socket.readAll();
}

// An /enable_proxy body: proxy address, user name, proxyToken as password, smart-routing flag and
// e-mail.
QByteArray tunnelBody(const QByteArray &proxy, bool smart = true) {
    return js("{'proxy':'") + proxy + js("','username':'pro:u-42','password':'") + proxyToken +
           js("','useSmartRouting':") + (smart ? "true" : "false") + js(",'email':'ann@example.org'}");
}

// Both ports go as JSON strings; the 'ports: numbers' row shows bare numbers are answered false.
QByteArray socksPortsBody(quint16 socks4, quint16 socks5) {
    return js("{'port4':'") + QByteArray::number(socks4) + js("','port5':'") + QByteArray::number(socks5) +
           js("'}");
}

// Says every connection belongs to one user.
class FixedOwner final : public SocketOwnerLookup {
public:
    // Claims every connection and loopback listener for one uid; given geteuid() + 1, it makes
    // each caller look like another user.
    explicit FixedOwner(uint uid) : m_uid(uid) {}
    std::optional<uint> connectionOwner(const TcpEndpoint &, const TcpEndpoint &) const override {
        return m_uid;
    }
    QList<uint> loopbackListenerOwners(quint16) const override { return {m_uid}; }

private:
    uint m_uid;
};

} // namespace

class ServiceTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_folder;
    // Made by start() and destroyed by stop(), which first waits for the engine to be idle.
    std::unique_ptr<BackgroundService> m_service;
    // Three free ports written to the kept-ports file in init, which the service then uses for its
    // tunnel and resolver.
    KeptPorts m_ports;

    // Runtime and state folders inside the per-test temporary folder, so no test sees another
    // test's files.
    ServicePaths paths() const {
        return {m_folder->filePath(QStringLiteral("runtime/ostrel")),
                m_folder->filePath(QStringLiteral("state/ostrel"))};
    }

    // The service must report Started; any other result fails the test.
    void start(const QString &program = engine, const SocketOwnerLookup *owners = nullptr, quint16 port = 0) {
        m_service = std::make_unique<BackgroundService>(
            ServiceOptions{.engineProgram = program, .paths = paths(), .port = port, .owners = owners});
        QCOMPARE(m_service->start(), BackgroundService::Start::Started);
    }

    // Ends the service once the engine is idle (its first start goes on by itself).
    void stop() {
        // QTRY_VERIFY keeps processing events until the engine is idle or its timeout ends, so the
        // service is not destroyed mid-start.
        QTRY_VERIFY(m_service->engine().isIdle());
        m_service.reset();
    }

    HttpExchange send(const char *path, const QByteArray &body = {},
                      const QByteArray &method = "POST") const {
        // Uses the service's actual port, which can differ from the one asked for.
        const QUrl url(
            QStringLiteral("http://127.0.0.1:%1%2").arg(m_service->port()).arg(QLatin1String(path)));
        return httpRequest(method, url, body, {{"Content-Type", "application/json; charset=utf-8"}});
    }

    QByteArray post(const char *path, const QByteArray &body = {}) const {
        const HttpExchange exchange = send(path, body);
        // Status 0 means no HTTP answer came; '<no answer>' makes such a comparison fail readably.
        return exchange.status ? exchange.body : QByteArray("<no answer>");
    }

private slots:
    void init() {
        // init runs before every test function, so each one gets a fresh folder and new ports.
        m_folder = std::make_unique<QTemporaryDir>();
        QVERIFY(m_folder->isValid());
        // Never the usual ports: other services and tests run beside this one.
        m_ports = {portFreeToListenOn(), portFreeToListenOn(), portFreeToListenOn()};
        QVERIFY(QDir().mkpath(paths().stateFolder));
        // Written before start(), so the service begins on these ports rather than the usual ones.
        QVERIFY(writeKeptPorts(paths().stateFile(), m_ports));
    }

    void cleanup() {
        // Stops only a service that a test started and left running.
        if (m_service) stop();
        m_folder.reset();
    }

    void everyPathAnswersExactlyAsATunnelComesMovesAndGoes() {
        start();
        QCOMPARE(post("/isrunning"), "true");
        // The resolver runs with no tunnel, while proxy and traffic statistics answer false until
        // a tunnel comes up.
        QCOMPARE(post("/isdnscryptrunning"), "true");
        QCOMPARE(post("/proxy_stats"), "false");
        QCOMPARE(post("/traffic_stats"), "false");
        QCOMPARE(post("/isportavailable", QByteArray::number(m_ports.socks5)), "true");
        // The kept dns port is answered as unavailable, while the free SOCKS5 port is available.
        QCOMPARE(post("/isportavailable", QByteArray::number(m_ports.dns)), "false");
        QTcpServer taken;
        QVERIFY(taken.listen(QHostAddress::LocalHost, 0));
        QCOMPARE(post("/isportavailable", QByteArray::number(taken.serverPort())), "false");
        QVERIFY(!accepts(m_ports.socks5));

        const qint64 before = QDateTime::currentMSecsSinceEpoch();
        QCOMPARE(post("/enable_proxy", tunnelBody("ws://127.0.0.1:9/tunnel")), "true");
        const QByteArray started = post("/proxy_stats");
        // proxy_stats gives the tunnel's start in milliseconds since the epoch, so it must lie
        // between the two clock readings.
        QVERIFY2(started.toLongLong() >= before &&
                     started.toLongLong() <= QDateTime::currentMSecsSinceEpoch(),
                 started.constData());
        QVERIFY(accepts(m_ports.socks5) && accepts(m_ports.socks4));
        // A port the tunnel itself holds still counts as available for it.
        QCOMPARE(post("/isportavailable", QByteArray::number(m_ports.socks4)), "true"); // the tunnel's own
        QCOMPARE(post("/isdnscryptrunning"), "true");
        // The engine counts the bytes of a SOCKS greeting and its answer.
        QCOMPARE(socksGreeting(m_ports.socks5), QByteArray::fromHex("0500"));
        // 3 bytes up for the greeting and 2 down for the reply.
        const QByteArray greeted = js("{'up':3,'down':2}");
        QCOMPARE(post("/traffic_stats"), greeted);

        // New ports move the running tunnel; its start and its traffic stay.
        const quint16 socks4 = portFreeToListenOn(), socks5 = portFreeToListenOn();
        // The running tunnel moves to the new ports; its old SOCKS5 port closes, while its start
        // time and counts stay.
        QCOMPARE(post("/setsocksport", socksPortsBody(socks4, socks5)), "true");
        QVERIFY(accepts(socks4) && accepts(socks5));
        QVERIFY(!accepts(m_ports.socks5));
        QCOMPARE(post("/proxy_stats"), started);
        QCOMPARE(post("/traffic_stats"), greeted);
        // A SOCKS5 port held by another listener is refused, and the tunnel stays on its current
        // ports.
        QCOMPARE(post("/setsocksport", socksPortsBody(socks4, taken.serverPort())), "false");
        QVERIFY(accepts(socks5));

        // Reinstalling the resolver brings the tunnel back on the moved ports.
        QCOMPARE(post("/reinstalldnscrypt"), "true");
        QVERIFY(accepts(socks5)); // the tunnel came back with the resolver
        QCOMPARE(post("/disable_proxy"), "true");
        QCOMPARE(post("/proxy_stats"), "false");
        QCOMPARE(post("/traffic_stats"), "false");
        QVERIFY(!accepts(socks4) && !accepts(socks5));
        QCOMPARE(post("/isdnscryptrunning"), "true");
        // Disabling with no tunnel left still answers true.
        QCOMPARE(post("/disable_proxy"), "true");

        // An unknown path gets 404 with the body 'false'; a known path asked by GET gets 'false'
        // too.
        QCOMPARE(send("/nowhere").status, 404);
        QCOMPARE(send("/nowhere").body, "false");
        QCOMPARE(send("/isrunning", {}, "GET").body, "false");
    }

    // Question after question on the engine's one statistics connection: far more answers than its
    // flow-control window holds, so the room they take must be given back along the way.
    void theTrafficIsAnsweredQuestionAfterQuestion() {
        start();
        QCOMPARE(post("/enable_proxy", tunnelBody("ws://127.0.0.1:9/tunnel")), "true");
        QCOMPARE(socksGreeting(m_ports.socks5), QByteArray::fromHex("0500"));
        const QByteArray greeted = js("{'up':3,'down':2}");
        // No traffic passes in between, so every one of the 600 answers must repeat the same
        // counts.
        for (int question = 0; question < 600; ++question)
            QCOMPARE(post("/traffic_stats"), greeted);
    }

    // The engine is asked only when it can have moved a byte since its last answer: once it has settled,
    // a question leaves it untouched, and the next bytes through a SOCKS port are counted at once. Its
    // counters are its user's to read, as it runs without new privileges.
    void anIdleEngineIsNotAskedAgain() {
        // A zero settling time lets the service treat the engine as settled at once; the scope
        // guard restores the value even when a check returns early.
        const auto settled = std::exchange(EngineTraffic::settledAfter, std::chrono::milliseconds(0));
        const auto restore = qScopeGuard([settled] { EngineTraffic::settledAfter = settled; });
        start();
        QCOMPARE(post("/enable_proxy", tunnelBody("ws://127.0.0.1:9/tunnel")), "true");
        const qint64 engine = m_service->engine().engineProcessId();
        QFile status(QStringLiteral("/proc/%1/status").arg(engine));
        // The engine's /proc status shows NoNewPrivs set, so it runs without gaining privileges.
        QVERIFY(status.open(QIODevice::ReadOnly) && status.readAll().contains("NoNewPrivs:\t1"));
        QCOMPARE(socksGreeting(m_ports.socks5), QByteArray::fromHex("0500"));
        const QByteArray greeted = js("{'up':3,'down':2}");
        // True when the traffic answer is unchanged and the engine's own I/O counters did not move
        // across the question, so the service did not query it.
        const auto untouched = [&] {
            const std::optional<ProcessIo> before = readProcessIo(engine);
            return post("/traffic_stats") == greeted && before && readProcessIo(engine) == before;
        };
        // Polls until the engine has settled, then checks once more that it stays untouched.
        QTRY_VERIFY(untouched());
        QVERIFY(untouched());
        QCOMPARE(socksGreeting(m_ports.socks5), QByteArray::fromHex("0500"));
        // A second greeting adds 3 and 2 again, giving 6 and 4 without any wait.
        QCOMPARE(post("/traffic_stats"), js("{'up':6,'down':4}"));
    }

    void badBodiesAreAnsweredFalseAndChangeNothing_data() {
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<QByteArray>("body");
        // Adds one row: a path and the body to send to it.
        const auto row = [](const char *name, const char *path, const QByteArray &body) {
            QTest::newRow(name) << QByteArray(path) << body;
        };
        row("tunnel: not JSON", "/enable_proxy", "ws://127.0.0.1:9/");
        row("tunnel: an array", "/enable_proxy", js("['ws://127.0.0.1:9/']"));
        row("tunnel: proxy a number", "/enable_proxy",
            js("{'proxy':1,'username':'pro:u','password':'p','useSmartRouting':true,'email':null}"));
        row("tunnel: http scheme", "/enable_proxy", tunnelBody("http://127.0.0.1:9/tunnel"));
        row("tunnel: no port", "/enable_proxy", tunnelBody("ws://127.0.0.1/tunnel"));
        row("tunnel: port out of range", "/enable_proxy", tunnelBody("ws://127.0.0.1:70000/tunnel"));
        row("tunnel: user in the address", "/enable_proxy", tunnelBody("ws://me@127.0.0.1:9/tunnel"));
        row("tunnel: routing flag a text", "/enable_proxy",
            js("{'proxy':'ws://"
               "127.0.0.1:9','username':'pro:u','password':'p','useSmartRouting':'yes','email':null}"));
        row("tunnel: no password", "/enable_proxy",
            js("{'proxy':'ws://"
               "127.0.0.1:9','username':'pro:u','password':'','useSmartRouting':true,'email':null}"));
        row("tunnel: e-mail a number", "/enable_proxy",
            js("{'proxy':'ws://"
               "127.0.0.1:9','username':'pro:u','password':'p','useSmartRouting':true,'email':5}"));
        row("tunnel: user name too long", "/enable_proxy",
            js("{'proxy':'ws://127.0.0.1:9','username':'") + QByteArray(256, 'u') +
                js("','password':'p','useSmartRouting':true}"));
        // 3 << 20 spaces, three mebibytes of body.
        row("tunnel: huge", "/enable_proxy", QByteArray(3 << 20, ' '));
        row("ports: numbers", "/setsocksport", js("{'port4':1081,'port5':1080}"));
        row("ports: zero", "/setsocksport", js("{'port4':'0','port5':'1080'}"));
        row("ports: too high", "/setsocksport", js("{'port4':'1081','port5':'65536'}"));
        row("ports: one missing", "/setsocksport", js("{'port4':'1081'}"));
        row("ports: blank inside", "/setsocksport", js("{'port4':'10 81','port5':'1080'}"));
        row("port: empty", "/isportavailable", "");
        row("port: letters", "/isportavailable", "abc");
        row("port: zero", "/isportavailable", "0");
        row("port: too high", "/isportavailable", "70000");
        row("port: line end", "/isportavailable", "1080\n");
    }
    void badBodiesAreAnsweredFalseAndChangeNothing() {
        QFETCH(QByteArray, path);
        QFETCH(QByteArray, body);
        start();
        const HttpExchange answer = send(path.constData(), body);
        // Either the service closed without answering or it answered 'false'; the first 100 bytes
        // go into the failure message.
        QVERIFY2(answer.status == 0 || answer.body == "false", answer.body.left(100).constData());
        QCOMPARE(post("/isrunning"), "true");
        QCOMPARE(post("/proxy_stats"), "false");
        // The kept-ports file must still hold the ports that init wrote.
        QCOMPARE(readKeptPorts(paths().stateFile()), m_ports);
    }

    void portsAreKeptAcrossARestart() {
        start();
        const quint16 socks4 = portFreeToListenOn(), socks5 = portFreeToListenOn();
        // Saves new ports before the restart; the next start's tunnel must come up on them.
        QCOMPARE(post("/setsocksport", socksPortsBody(socks4, socks5)), "true");
        stop();

        start();
        QCOMPARE(post("/enable_proxy", tunnelBody("wss://127.0.0.1:9")), "true");
        QVERIFY(accepts(socks4) && accepts(socks5));
    }

    void anotherUsersCallerIsClosedUnanswered() {
        // Any uid other than this process's effective one makes the caller a stranger.
        const FixedOwner stranger(geteuid() + 1);
        start(engine, &stranger);
        QTcpSocket caller;
        caller.connectToHost(QHostAddress::LocalHost, m_service->port());
        QVERIFY(caller.waitForConnected(2000));
        caller.write("POST /isrunning HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 0\r\n\r\n");
        // The service closes the connection and sends no byte back.
        QTRY_COMPARE(caller.state(), QAbstractSocket::UnconnectedState);
        QCOMPARE(caller.readAll(), QByteArray());
    }

    // A caller that leaves in the middle of its request gets nothing, and the others are answered at once.
    void aCallerLeavingMidRequestLeavesTheServiceAnswering() {
        start();
        QTcpSocket caller;
        caller.connectToHost(QHostAddress::LocalHost, m_service->port());
        QVERIFY(caller.waitForConnected(2000));
        // Content-Length promises 10 body bytes, but only 2 are sent before the caller leaves.
        caller.write("POST /isrunning HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 10\r\n\r\nab");
        caller.disconnectFromHost();
        QTRY_COMPARE(caller.state(), QAbstractSocket::UnconnectedState);
        // Gives the service time to notice the departure before the next request is timed.
        QTest::qWait(100);
        QElapsedTimer answered;
        answered.start();
        QCOMPARE(post("/isrunning"), "true");
        // The next caller is answered within two seconds, so the unfinished request holds nothing
        // up.
        QVERIFY(answered.elapsed() < 2000);
    }

    void takesAnotherPortWhenTheUsualOneIsTakenAndSaysWhichInTheRuntimeFolder() {
        QTcpServer usual;
        QVERIFY(usual.listen(QHostAddress::LocalHost, 0));
        // Asks for a port that is already held, so the service has to choose another.
        start(engine, nullptr, usual.serverPort());
        QVERIFY(m_service->port() != usual.serverPort());
        QFile portFile(paths().runningPortFile());
        QVERIFY(portFile.open(QIODevice::ReadOnly));
        // The runtime folder's port file holds the chosen port as decimal text.
        QCOMPARE(portFile.readAll(), QByteArray::number(m_service->port()));
        // The runtime folder is open to its owner alone.
        QCOMPARE(QFile::permissions(paths().runtimeFolder), QFile::ReadOwner | QFile::WriteOwner |
                                                                QFile::ExeOwner | QFile::ReadUser |
                                                                QFile::WriteUser | QFile::ExeUser);
        stop();
        // Destroying the service removes the port file.
        QVERIFY(!QFile::exists(paths().runningPortFile()));
    }

    void aSecondServiceOfTheUserDoesNotStart() {
        start();
        // A second service on the same paths reports AlreadyRunning, and the first keeps
        // answering.
        BackgroundService second({.engineProgram = engine, .paths = paths(), .port = 0, .owners = nullptr});
        QCOMPARE(second.start(), BackgroundService::Start::AlreadyRunning);
        QCOMPARE(post("/isrunning"), "true");
    }

    void aDeadEngineEndsTheTunnelAndTheResolverComesBack() {
        start();
        QCOMPARE(post("/enable_proxy", tunnelBody("ws://127.0.0.1:9/tunnel")), "true");
        const qint64 first = m_service->engine().engineProcessId();
        QVERIFY(first > 0);
        ::kill(pid_t(first), SIGKILL);
        // After the kill, a different engine process id shows the service started another; the
        // tunnel is over, while the resolver answers again.
        QTRY_VERIFY(m_service->engine().engineProcessId() != first);
        QCOMPARE(post("/proxy_stats"), "false");
        QCOMPARE(post("/isdnscryptrunning"), "true");
        QVERIFY(!accepts(m_ports.socks5));
    }

    // An engine that prints its configuration: the proxy token must still reach no log line.
    void theProxyTokenReachesNoLogLineAndOnlyItsOwnersFile() {
        const QString talkative = m_folder->filePath(QStringLiteral("talkative-engine"));
        QFile script(talkative);
        QVERIFY(script.open(QIODevice::WriteOnly));
        // The script prints the file named by its second argument, then runs the real engine with
        // the same arguments, so its output holds the token.
        script.write("#!/bin/sh\ncat \"$2\"\nexec /usr/bin/v2ray \"$@\"\n");
        script.close();
        QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        LogCapture log;
        start(talkative);
        QCOMPARE(post("/enable_proxy", tunnelBody("wss://jp1.example.net:443/ws", false)), "true");
        // The engine configuration, which holds the token, is readable and writable by its owner
        // alone.
        QCOMPARE(QFile::permissions(paths().engineConfigFile()),
                 QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
        QFile config(paths().engineConfigFile());
        QVERIFY(config.open(QIODevice::ReadOnly) && config.readAll().contains(proxyToken));
        // The engine's printed configuration reaches the log with the token replaced by '[proxy
        // token]'.
        QTRY_VERIFY(log.messages("ostrel.engine").join('\n').contains("[proxy token]"));
        // No captured line of any category contains the token itself.
        QVERIFY(!log.messages().join('\n').contains(QString::fromLatin1(proxyToken)));
        QCOMPARE(post("/disable_proxy"), "true");
    }

    void theProgramRefusesToRunWithoutItsEngine() {
        QProcess program;
        // Runs the service program with an engine path that does not exist; it must exit with code
        // 3 and name the package to install on standard error.
        program.start(QStringLiteral(OSTREL_SERVICE_EXECUTABLE),
                      {QStringLiteral("--engine"), QStringLiteral("/nonexistent/v2ray")});
        QVERIFY(program.waitForFinished(10000));
        QCOMPARE(program.exitCode(), 3);
        QVERIFY(program.readAllStandardError().contains("Install the package v2ray"));
    }
};

OSTREL_TEST_MAIN(ServiceTest)
#include "tst_service.moc"
