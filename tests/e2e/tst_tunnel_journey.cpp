// Bytes through a region, end to end and headless: the sandbox's remote service and its regions (real
// nodes) in this process, the real background service as its own program with the real proxy engine,
// and the client's facade finding the service through its running-port file. A new user connects and
// fetches a page from a loopback HTTP server through the SOCKS5 and the SOCKS4a port and gets the same
// bytes, and the main screen's traffic totals grow by them; new SOCKS ports carry traffic at once; a wss
// region verifies its certificate; a killed engine shows as Disconnected with the "Connection lost" notice
// and the client reconnects by itself; a revoked proxy token is refused by the region; disconnecting
// closes the ports.
//
// The page is asked for by a name that only the sandbox's regions know (every name stands for 127.0.0.1
// there), so an answer proves it came through the region.

#include "app/app.h"
#include "app/navigator.h"
#include "core/kept_ports.h"
#include "core/sandbox.h"
#include "desktop/connection_notifier.h"
#include "i18n/language_switcher.h"
#include "platform/credential_store.h"
#include "platform/timings.h"
#include "screens/connect/main_screen.h"
#include "support/blocking_http_client.h"
#include "support/fake_http_server.h"
#include "support/recording_dialog_host.h"
#include "support/task_outcome.h"
#include "support/tcp_ports.h"
#include "support/test_main.h"

#include <QDateTime>
#include <QDir>
#include <QProcess>
#include <QRandomGenerator>
#include <QSettings>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <csignal>
#include <memory>
#include <nlohmann/json.hpp>

using namespace ostrel;
using namespace ostrel::test;
using namespace std::chrono_literals;

namespace {

constexpr int kStepMs = 15000;

bool accepts(quint16 port) {
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    return socket.waitForConnected(1000);
}

// The first child of `parent` running `program`, 0 when there is none.
qint64 childProcess(qint64 parent, const QByteArray &program) {
    for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(entry));
        if (!stat.open(QIODevice::ReadOnly)) continue;
        const QByteArray line = stat.readAll();
        const QByteArray name =
            line.mid(line.indexOf('(') + 1, line.lastIndexOf(')') - line.indexOf('(') - 1);
        const qint64 ppid = line.mid(line.lastIndexOf(')') + 2).split(' ').value(1).toLongLong();
        if (ppid == parent && name == program) return entry.toLongLong();
    }
    return 0;
}

struct Fetched {
    int exitCode = -1; // curl's
    QByteArray body;
};

// Fetches `url` with curl through `proxy` ("--socks5-hostname 127.0.0.1:1080", ...) while this process's
// event loop goes on serving the page and the region.
Fetched fetchThrough(const QString &proxyOption, quint16 proxyPort, const QString &url) {
    QProcess curl;
    curl.start(QStringLiteral("curl"),
               {QStringLiteral("-s"), QStringLiteral("--max-time"), QStringLiteral("10"), proxyOption,
                QStringLiteral("127.0.0.1:%1").arg(proxyPort), url});
    if (!QTest::qWaitFor([&] { return curl.state() == QProcess::NotRunning; }, kStepMs)) curl.kill();
    return {curl.exitStatus() == QProcess::NormalExit ? curl.exitCode() : -1, curl.readAllStandardOutput()};
}

} // namespace

class TunnelJourneyTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_folder;
    std::unique_ptr<sandbox::Sandbox> m_sandbox;
    QProcess m_service;
    FakeHttpServer m_pages;
    QByteArray m_page;
    QStringList m_notices;
    std::unique_ptr<ConnectionNotifier> m_notifier;
    std::unique_ptr<RecordingDialogHost> m_dialogs;
    service::KeptPorts m_ports;

    QString pageUrl() const { return QStringLiteral("http://page.test:%1/page").arg(m_pages.port()); }

    // The page through the SOCKS5 port, compared byte for byte with the page itself.
    bool pageComesThroughSocks5(quint16 port) const {
        const Fetched fetched = fetchThrough(QStringLiteral("--socks5-hostname"), port, pageUrl());
        if (fetched.body != m_page)
            qWarning() << "curl ended with" << fetched.exitCode << "after" << fetched.body.size() << "bytes";
        return fetched.body == m_page;
    }

    bool connectTo(const QString &idname) {
        const QList<VpnNode> nodes = App().nodeList.value_or(QList<VpnNode>());
        const auto node =
            std::find_if(nodes.begin(), nodes.end(), [&](const VpnNode &n) { return n.idname == idname; });
        if (node == nodes.end()) return false;
        App().selectNode(*node);
        const auto outcome = awaitTask(App().connectionCommands->start(CommandOrigin::Tray));
        return outcome == ConnectionCommands::StartOutcome::Started && stateBecomes(VpnState::Connected) &&
               awaitTask(App().connectionCommands->untilStarted());
    }

    static bool stateBecomes(VpnState state) {
        return QTest::qWaitFor([state] { return App().vpnService->state() == state; }, kStepMs);
    }

    void startService() {
        const QString runtime = m_folder.filePath(QStringLiteral("runtime"));
        const QString state = m_folder.filePath(QStringLiteral("state"));
        QVERIFY(QDir().mkpath(runtime) && QDir().mkpath(state + "/ostrel"));
        QVERIFY(QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        m_ports = {portFreeToListenOn(), portFreeToListenOn(), portFreeToListenOn()};
        QVERIFY(service::writeKeptPorts(state + "/ostrel/service.json", m_ports));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        environment.insert(QStringLiteral("XDG_STATE_HOME"), state);
        // The engine trusts the sandbox's wss regions, and nothing else.
        environment.insert(QStringLiteral("SSL_CERT_FILE"), m_sandbox->regionCertificateFile());
        m_service.setProcessEnvironment(environment);
        m_service.setProcessChannelMode(QProcess::ForwardedChannels);
        m_service.start(QStringLiteral(OSTREL_SERVICE_EXECUTABLE),
                        {QStringLiteral("--port"), QStringLiteral("0")});
        QVERIFY(m_service.waitForStarted());
        // The client finds it through its running-port file; nothing listens at the default address.
        qputenv("OSTREL_SERVICE_PORT_FILE", (runtime + "/ostrel/running_port").toUtf8());
        qputenv("OSTREL_SERVICE_URL", QByteArray("http://127.0.0.1:") + QByteArray::number(closedPort()));
        QTRY_VERIFY(QFile::exists(runtime + "/ostrel/running_port"));
    }

private slots:
    void initTestCase() {
        QVERIFY(m_folder.isValid());
        sandbox::SandboxOptions options;
        options.runBackgroundService = false;
        options.apiPort = 0;
        options.dataDir = m_folder.filePath(QStringLiteral("sandbox"));
        options.advertisement = false;
        options.updateOffer = false;
        m_sandbox = std::make_unique<sandbox::Sandbox>(options);
        QVERIFY2(m_sandbox->start(), qPrintable(m_sandbox->errorText()));
        const QByteArray host = "127.0.0.1:" + QByteArray::number(m_sandbox->apiPort());
        qputenv("OSTREL_API_HOSTS", QByteArrayList(5, host).join(','));
        startService();

        m_page.resize(1 << 20);
        QRandomGenerator::global()->fillRange(reinterpret_cast<quint32 *>(m_page.data()), m_page.size() / 4);
        m_pages.on("GET", QStringLiteral("/page"),
                   HttpResponse::text(m_page, 200, "application/octet-stream"));

        timings().desktopMonitorPeriod = 250ms;
        m_dialogs = std::make_unique<RecordingDialogHost>();
        AppStores stores{std::make_unique<QSettings>(m_folder.filePath(QStringLiteral("Ostrel.conf")),
                                                     QSettings::IniFormat),
                         std::make_unique<MemoryCredentialStore>()};
        QVERIFY(awaitTask(App().initialize(std::move(stores))));
        LanguageSwitcher::instance().changeLocale(
            Locale("en", "US")); // the notices are read as users see them
        m_notifier = std::make_unique<ConnectionNotifier>([this](const QString &text) { m_notices << text; });

        const QString email = QStringLiteral("tunnel%1@example.org").arg(QDateTime::currentMSecsSinceEpoch());
        QVERIFY(awaitTask(App().sendRegistrationCode(email)));
        const auto codes = httpRequest("GET", QUrl("http://" + host + "/sandbox/codes.json"));
        const auto list = nlohmann::json::parse(codes.body.toStdString());
        const QString code = QString::fromStdString(list["codes"][0]["code"].get<std::string>());
        QVERIFY(awaitTask(App().register2(email, QStringLiteral("tunnel-secret-1"), code)));
        QVERIFY(awaitTask(App().updateNodeList()));
    }

    void cleanupTestCase() {
        m_notifier.reset();
        endApp();
        m_dialogs.reset();
        m_service.terminate();
        m_service.waitForFinished(5000);
    }

    void aPageComesThroughBothPortsOfARegion() {
        QVERIFY(connectTo(QStringLiteral("us-free"))); // ws
        QVERIFY(pageComesThroughSocks5(m_ports.socks5));
        const Fetched socks4a = fetchThrough(QStringLiteral("--socks4a"), m_ports.socks4, pageUrl());
        QCOMPARE(socks4a.exitCode, 0);
        QVERIFY(socks4a.body == m_page);
        QCOMPARE(m_pages.requestsTo(QStringLiteral("/page")).size(), 2);
        QCOMPARE(m_dialogs->shown().size(), 0);
    }

    // The engine counts what the tunnel carries; the main screen shows it while the window is shown.
    void theShownTotalsGrowWithTheBytesFetched() {
        navigator().replaceAll(QStringLiteral("/main"));
        MainScreenState screen;
        screen.attachRoute(navigator().currentRoute());
        TrafficMeter &meter = *App().trafficMeter;
        meter.setWatched(true);
        QTRY_VERIFY(screen.isLiveTrafficShown());
        const qint64 before = meter.reading()->total.down;
        const QString shownBefore = screen.liveDownloadText();
        QVERIFY(pageComesThroughSocks5(m_ports.socks5));
        QTRY_VERIFY(meter.reading() && meter.reading()->total.down >= before + m_page.size());
        QVERIFY(meter.reading()->total.up > 0);
        QTRY_VERIFY(screen.liveDownloadText() != shownBefore);
        meter.setWatched(false);
        QVERIFY(!screen.isLiveTrafficShown());
    }

    void newSocksPortsCarryTrafficAtOnce() {
        const quint16 socks4 = portFreeToListenOn(), socks5 = portFreeToListenOn();
        QVERIFY(awaitTask(App().setSOCKSPorts(socks4, socks5)));
        QVERIFY(pageComesThroughSocks5(socks5));
        QVERIFY(!accepts(m_ports.socks5));
        m_ports.socks4 = socks4;
        m_ports.socks5 = socks5;
    }

    void aWssRegionCarriesTrafficOverVerifiedTls() {
        // As a user changes region: disconnect, pick, connect. A start while up would count the old
        // tunnel's state as the new one's.
        awaitTask(App().connectionCommands->stop(CommandOrigin::Tray));
        QVERIFY(stateBecomes(VpnState::Disconnected));
        QVERIFY(connectTo(QStringLiteral("us-pro")));
        QVERIFY(pageComesThroughSocks5(m_ports.socks5));
    }

    void aKilledEngineShowsAsALostConnectionAndComesBack() {
        m_notices.clear();
        const qint64 engine = childProcess(m_service.processId(), "v2ray");
        QVERIFY(engine > 0);
        QCOMPARE(::kill(pid_t(engine), SIGKILL), 0);
        QVERIFY(stateBecomes(VpnState::Disconnected));
        QTRY_COMPARE(m_notices.value(0),
                     "Connection lost"); // the notifier hears the state after it is set
        // The client makes the drop good by itself, a second later.
        QVERIFY(App().reconnector->isReconnecting());
        QVERIFY(stateBecomes(VpnState::Connected));
        QVERIFY(pageComesThroughSocks5(m_ports.socks5));
        awaitTask(App().connectionCommands->stop(CommandOrigin::Tray));
        QVERIFY(stateBecomes(VpnState::Disconnected));
        QVERIFY(!accepts(m_ports.socks5));
    }

    void aRevokedProxyTokenIsRefusedByTheRegion() {
        QVERIFY(connectTo(QStringLiteral("us-free")));
        const QUrl revoke(QStringLiteral("http://127.0.0.1:%1/sandbox/admin/account/%2/revoke-tokens")
                              .arg(m_sandbox->apiPort())
                              .arg(App().account->uid));
        QCOMPARE(httpRequest("POST", revoke).status, 303);
        const Fetched refused = fetchThrough(QStringLiteral("--socks5-hostname"), m_ports.socks5, pageUrl());
        QVERIFY(refused.exitCode != 0);
        QVERIFY(refused.body.isEmpty());
    }

    void disconnectingClosesThePorts() {
        awaitTask(App().connectionCommands->stop(CommandOrigin::Tray));
        QVERIFY(stateBecomes(VpnState::Disconnected));
        QVERIFY(!accepts(m_ports.socks5));
        QVERIFY(!accepts(m_ports.socks4));
        QCOMPARE(m_dialogs->shown().size(), 0);
    }
};

OSTREL_TEST_MAIN(TunnelJourneyTest)
#include "tst_tunnel_journey.moc"
