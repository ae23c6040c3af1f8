#pragma once
// Keeps the proxy engine running as the client asks. The engine always runs the resolver (a DNS server
// on 127.0.0.1 at the kept DNS port); while a tunnel is up it also holds the two SOCKS ports and carries
// their traffic to the region. Operations run one after another, so every answer tells what the engine
// does after the operations asked before it.
//
//     EngineSupervisor engine(QStringLiteral("/usr/bin/v2ray"), ServicePaths::fromEnvironment());
//     co_await engine.startResolver();
//     const bool up = co_await engine.startTunnel(*parseTunnelRequest(body));
//     const std::optional<qint64> since = co_await engine.tunnelStartMs();

#include "core/engine_process.h"
#include "core/engine_traffic.h"
#include "core/kept_ports.h"
#include "core/operation_queue.h"
#include "core/request_bodies.h"
#include "core/service_paths.h"

#include <QCoroTask>
#include <QObject>
#include <functional>
#include <optional>

namespace ostrel::service {

class EngineSupervisor : public QObject {
    Q_OBJECT
public:
    // The ports are read from the paths' state file; `nowMs` gives the time in milliseconds since the epoch.
    EngineSupervisor(QString engineProgram, ServicePaths paths, std::function<qint64()> nowMs = {},
                     QObject *parent = nullptr);
    ~EngineSupervisor() override;

    // The engine with the resolver alone. True when it runs.
    QCoro::Task<bool> startResolver();
    // The engine with a tunnel through the region of `request` (replacing a tunnel that is up). True when
    // its ports accept; otherwise no tunnel is up and the resolver runs alone.
    QCoro::Task<bool> startTunnel(TunnelRequest request);
    // Ends the tunnel; the resolver runs on alone.
    QCoro::Task<> stopTunnel();
    // Takes new SOCKS ports, and moves a tunnel that is up to them. False, with nothing changed, when a
    // port is not available or the tunnel could not move.
    QCoro::Task<bool> setSocksPorts(SocksPorts ports);
    // Restarts the engine as it is, tunnel and all. True when the resolver runs afterwards.
    QCoro::Task<bool> restartResolver();

    // When the tunnel came up, while it is up and the engine runs.
    QCoro::Task<std::optional<qint64>> tunnelStartMs();
    // The bytes through the SOCKS ports since the tunnel came up (across moves to other ports and restarts),
    // while it is up and the engine answers.
    QCoro::Task<std::optional<Traffic>> tunnelTraffic();
    // The engine runs and the resolver's port accepts connections.
    QCoro::Task<bool> isResolverRunning();
    // 127.0.0.1:`port` can be bound, or the tunnel holds it as a SOCKS port; never the resolver's port.
    QCoro::Task<bool> isPortAvailable(quint16 port);

    // No operation runs or waits. The supervisor may be destroyed only then, or once the event loop has
    // ended: an operation resumed after its supervisor is gone would use what is gone.
    bool isIdle() const { return m_queue.isIdle(); }
    KeptPorts ports() const { return m_ports; }
    // The engine's process id, 0 when it does not run.
    qint64 engineProcessId() const { return m_engine.processId(); }

private:
    // Restarts the engine for the current tunnel (or none) and ports. True when it is ready.
    QCoro::Task<bool> runEngine();
    bool writeEngineConfig() const;
    // The resolver's port when it can be bound; otherwise a free one, kept from now on.
    void settleResolverPort();
    bool isHeldByTunnel(quint16 port) const;
    QCoro::Task<> recoverFromEngineEnd();
    // Keeps the running engine's counts before a restart that keeps the tunnel.
    QCoro::Task<> carryTraffic();

    ServicePaths m_paths;
    std::function<qint64()> m_nowMs;
    KeptPorts m_ports;
    EngineProcess m_engine;
    OperationQueue m_queue;
    std::optional<TunnelRequest> m_tunnel;
    qint64 m_tunnelStartMs = 0;
    EngineTraffic m_traffic;
    quint16 m_statisticsPort = 0; // of the running engine, 0 without a tunnel
    Traffic m_carriedTraffic;     // counted by the engines before the running one, for this tunnel
};

} // namespace ostrel::service
