/*
 * Owns the engine process and decides what it runs: the resolver alone, or the resolver together
 * with a tunnel. Each public operation first waits for a turn from m_queue, then changes m_tunnel
 * or m_ports and calls runEngine(), which stops the engine, checks the ports, rewrites the
 * configuration and starts the engine again. Ports are read from the state file at construction
 * and written back whenever they change. A tunnel's byte count survives restarts because
 * carryTraffic() adds what was counted before each restart to later readings.
 */
#include "core/engine_supervisor.h"

#include "core/engine_config.h"
#include "core/local_ports.h"
#include "core/process_io.h"
#include "core/service_log.h"

#include <QDateTime>
#include <QFile>

namespace ostrel::service {

namespace {

QString describe(const RegionAddress &region) {
    return QStringLiteral("%1://%2:%3%4")
        .arg(region.tls ? QStringLiteral("wss") : QStringLiteral("ws"), region.host)
        .arg(region.port)
        .arg(region.path);
}

} // namespace

// nowMs can be replaced by a fixed clock; without one, the tunnel start time is wall-clock
// milliseconds since the epoch.
EngineSupervisor::EngineSupervisor(QString engineProgram, ServicePaths paths, std::function<qint64()> nowMs,
                                   QObject *parent)
    : QObject(parent), m_paths(std::move(paths)),
      m_nowMs(nowMs ? std::move(nowMs) : [] { return QDateTime::currentMSecsSinceEpoch(); }),
      m_ports(readKeptPorts(m_paths.stateFile())),
      m_engine(std::move(engineProgram), m_paths.enginePidFile()) {
    // Recovery runs as its own queued operation, never inside the signal.
    connect(&m_engine, &EngineProcess::endedUnexpectedly, this,
            [this] { runInBackground(recoverFromEngineEnd()); });
}

EngineSupervisor::~EngineSupervisor() {
    // The configuration holds the tunnel password, so it does not stay on disk after the
    // supervisor is gone.
    QFile::remove(m_paths.engineConfigFile());
}

QCoro::Task<bool> EngineSupervisor::startResolver() {
    const OperationQueue::Turn turn = co_await m_queue.take();
    // Ends an engine left by an earlier service first, since it would hold the resolver and SOCKS
    // ports that runEngine() checks.
    m_engine.endLeftover(m_paths.engineConfigFile());
    m_tunnel.reset();
    co_return co_await runEngine();
}

QCoro::Task<bool> EngineSupervisor::startTunnel(TunnelRequest request) {
    const OperationQueue::Turn turn = co_await m_queue.take();
    const QString region = describe(request.region);
    const QString user = request.userName;
    m_tunnel = std::move(request);
    // Each new tunnel counts its traffic from zero.
    m_carriedTraffic = {};
    const bool up = co_await runEngine();
    if (up) {
        m_tunnelStartMs = m_nowMs();
        qCInfo(lcService).noquote() << "Tunnel up through" << region << "as" << user << "on SOCKS ports"
                                    << m_ports.socks5 << "and" << m_ports.socks4;
        co_return true;
    }
    // On failure the engine is restarted with the resolver alone, so a failed tunnel does not also
    // take DNS down.
    qCWarning(lcService).noquote() << "The tunnel through" << region << "did not come up";
    m_tunnel.reset();
    co_await runEngine();
    co_return false;
}

QCoro::Task<> EngineSupervisor::stopTunnel() {
    const OperationQueue::Turn turn = co_await m_queue.take();
    if (!m_tunnel) co_return;
    m_tunnel.reset();
    qCInfo(lcService) << "Tunnel down as asked";
    co_await runEngine();
}

QCoro::Task<bool> EngineSupervisor::setSocksPorts(SocksPorts ports) {
    const OperationQueue::Turn turn = co_await m_queue.take();
    // A port held by the running tunnel counts as free, because the restart releases it before
    // rebinding. Both ports may be equal.
    for (const quint16 port : {ports.socks4, ports.socks5}) {
        if (port == m_ports.dns || !(isHeldByTunnel(port) || canBind(port))) {
            qCWarning(lcService) << "SOCKS port" << port << "is not available";
            co_return false;
        }
    }
    const KeptPorts before = m_ports;
    m_ports.socks4 = ports.socks4;
    m_ports.socks5 = ports.socks5;
    // Without a tunnel the new ports are only saved; they take effect when the next tunnel starts.
    if (m_tunnel) {
        co_await carryTraffic();
        const bool moved = co_await runEngine();
        if (!moved) {
            qCWarning(lcService) << "The tunnel could not move to the new SOCKS ports; it stays where it was";
            // Rolls back to the old ports. If even that fails, the tunnel is dropped.
            m_ports = before;
            const bool back = co_await runEngine();
            if (!back) m_tunnel.reset();
            co_return false;
        }
    }
    writeKeptPorts(m_paths.stateFile(), m_ports);
    qCInfo(lcService) << "SOCKS ports" << m_ports.socks5 << "(SOCKS5) and" << m_ports.socks4 << "(SOCKS4)";
    co_return true;
}

QCoro::Task<bool> EngineSupervisor::restartResolver() {
    const OperationQueue::Turn turn = co_await m_queue.take();
    // Counters restart with the engine, so the bytes so far are kept first. If the tunnel cannot
    // come back, the resolver is retried alone.
    co_await carryTraffic();
    bool running = co_await runEngine();
    if (!running && m_tunnel) {
        m_tunnel.reset();
        running = co_await runEngine();
    }
    co_return running;
}

QCoro::Task<std::optional<qint64>> EngineSupervisor::tunnelStartMs() {
    const OperationQueue::Turn turn = co_await m_queue.take();
    if (!m_tunnel || !m_engine.isRunning()) co_return std::nullopt;
    co_return m_tunnelStartMs;
}

QCoro::Task<std::optional<Traffic>> EngineSupervisor::tunnelTraffic() {
    const OperationQueue::Turn turn = co_await m_queue.take();
    // Statistics port 0 means freePort() found none, so no statistics inbound exists to ask.
    if (!m_tunnel || !m_engine.isRunning() || m_statisticsPort == 0) co_return std::nullopt;
    const qint64 engine = m_engine.processId();
    std::optional<Traffic> traffic =
        co_await m_traffic.query(m_statisticsPort, [engine] { return readProcessIo(engine); });
    // Adds the bytes from earlier engine runs of this tunnel, carried across by setSocksPorts or
    // restartResolver.
    if (traffic) *traffic += m_carriedTraffic;
    co_return traffic;
}

// Takes no turn: its only callers already hold one.
QCoro::Task<> EngineSupervisor::carryTraffic() {
    if (!m_tunnel || !m_engine.isRunning() || m_statisticsPort == 0) co_return;
    const std::optional<Traffic> traffic = co_await m_traffic.query(m_statisticsPort);
    if (traffic) m_carriedTraffic += *traffic;
}

QCoro::Task<bool> EngineSupervisor::isResolverRunning() {
    const OperationQueue::Turn turn = co_await m_queue.take();
    if (!m_engine.isRunning()) co_return false;
    co_return co_await accepts(m_ports.dns);
}

QCoro::Task<bool> EngineSupervisor::isPortAvailable(quint16 port) {
    const OperationQueue::Turn turn = co_await m_queue.take();
    // Example: with a tunnel up on 1080, asking for 1080 gives true, while asking for the
    // resolver's port always gives false.
    co_return port != m_ports.dns && (isHeldByTunnel(port) || canBind(port));
}

bool EngineSupervisor::isHeldByTunnel(quint16 port) const {
    return m_tunnel && m_engine.isRunning() && (port == m_ports.socks4 || port == m_ports.socks5);
}

QCoro::Task<bool> EngineSupervisor::runEngine() {
    // Stops the engine first, so that its own ports are free when they are checked below.
    co_await m_engine.stop();
    settleResolverPort();
    QList<quint16> ports{m_ports.dns};
    m_statisticsPort = 0;
    if (m_tunnel) {
        // When socks4 equals socks5, the engine is waited on for that port only once, matching the
        // single inbound in the configuration.
        for (const quint16 port : {m_ports.socks5, m_ports.socks4}) {
            if (!canBind(port)) {
                qCWarning(lcService) << "SOCKS port" << port << "is taken by another program";
                co_return false;
            }
            if (!ports.contains(port)) ports.append(port);
        }
        m_statisticsPort = freePort();
        // When no free port exists, the engine runs without a statistics port, and traffic queries
        // then answer none.
        if (m_statisticsPort != 0) ports.append(m_statisticsPort);
    }
    if (!writeEngineConfig()) co_return false;
    // gcc 12 mishandles a conditional's temporary among a co_await's arguments: the secret is a local.
    const QString secret = m_tunnel ? m_tunnel->password : QString();
    const bool ready = co_await m_engine.start(m_paths.engineConfigFile(), ports, secret);
    co_return ready;
}

bool EngineSupervisor::writeEngineConfig() const {
    // Created anew with the owner's rights only: the configuration holds the proxy token.
    const QString path = m_paths.engineConfigFile();
    // NewOnly fails on an existing file, so the old one is removed first; this way the owner-only
    // permissions always apply to the new file.
    QFile::remove(path);
    QFile file(path);
    const QByteArray config =
        QByteArray::fromStdString(engineConfig(m_tunnel, m_ports, m_statisticsPort).dump(2));
    const bool written =
        file.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFile::ReadOwner | QFile::WriteOwner) &&
        file.write(config) == config.size() && file.flush();
    if (!written)
        qCWarning(lcService).noquote()
            << "Cannot write the engine's configuration" << path << file.errorString();
    return written;
}

void EngineSupervisor::settleResolverPort() {
    // The resolver follows a free port rather than failing, and the move is saved so later runs
    // reuse it.
    if (canBind(m_ports.dns)) return;
    const quint16 port = freePort();
    if (port == 0) return;
    qCWarning(lcService) << "The resolver's port" << m_ports.dns << "is taken; it moves to" << port;
    m_ports.dns = port;
    writeKeptPorts(m_paths.stateFile(), m_ports);
}

// The engine ended by itself. A tunnel is over (the client sees it at its next question), and the resolver
// comes back alone; a resolver that ended by itself stays down until it is restarted.
QCoro::Task<> EngineSupervisor::recoverFromEngineEnd() {
    const OperationQueue::Turn turn = co_await m_queue.take();
    // Another queued operation may already have restarted the engine before this turn came.
    if (m_engine.isRunning()) co_return;
    if (!m_tunnel) {
        qCWarning(lcService) << "The resolver is down until it is restarted";
        co_return;
    }
    qCWarning(lcService) << "The tunnel is down: the proxy engine ended";
    m_tunnel.reset();
    co_await runEngine();
}

} // namespace ostrel::service
