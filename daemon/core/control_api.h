#pragma once
// The paths of the loopback interface and their exact answers: "true", "false", the tunnel's start time
// in milliseconds as decimal digits, or its traffic as {"up": bytes, "down": bytes}. A body that is not
// exactly what a path expects is answered "false" and changes nothing.
//
//     ControlApi api(engine);
//     const std::optional<QByteArray> answer = co_await api.answer("/proxy_stats", {});

#include "core/engine_supervisor.h"

#include <QByteArray>
#include <QCoroTask>
#include <optional>

namespace ostrel::service {

class ControlApi {
public:
    // `engine` must outlive this object.
    explicit ControlApi(EngineSupervisor &engine);

    // The body answering a POST to `path`; none for a path the service does not know.
    QCoro::Task<std::optional<QByteArray>> answer(QByteArray path, QByteArray body);

private:
    QCoro::Task<QByteArray> enableProxy(QByteArray body);
    QCoro::Task<QByteArray> disableProxy();
    QCoro::Task<QByteArray> proxyStats();
    QCoro::Task<QByteArray> trafficStats();
    QCoro::Task<QByteArray> isPortAvailable(QByteArray body);
    QCoro::Task<QByteArray> setSocksPort(QByteArray body);
    QCoro::Task<QByteArray> isResolverRunning();
    QCoro::Task<QByteArray> restartResolver();

    EngineSupervisor &m_engine;
};

} // namespace ostrel::service
