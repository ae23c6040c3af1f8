/*
 * Turns each known path into one call on the engine supervisor, and that call's result into a
 * short body: "true" or "false", a decimal millisecond count, or a JSON object. answer()
 * dispatches by exact path match and passes the raw body only to the three handlers that parse
 * one. Any other path gets no value, which the server turns into a 404.
 */
#include "core/control_api.h"

#include "core/request_bodies.h"
#include "core/service_log.h"

#include <nlohmann/json.hpp>

namespace ostrel::service {

namespace {

QByteArray truth(bool value) {
    return value ? QByteArrayLiteral("true") : QByteArrayLiteral("false");
}

} // namespace

ControlApi::ControlApi(EngineSupervisor &engine) : m_engine(engine) {}

// Matching is exact and case-sensitive, so "/isrunning/" gets no value. /isrunning answers without
// asking the engine, because reaching this code already shows the service is up.
QCoro::Task<std::optional<QByteArray>> ControlApi::answer(QByteArray path, QByteArray body) {
    if (path == "/isrunning") co_return truth(true);
    if (path == "/enable_proxy") co_return co_await enableProxy(std::move(body));
    if (path == "/disable_proxy") co_return co_await disableProxy();
    if (path == "/proxy_stats") co_return co_await proxyStats();
    if (path == "/traffic_stats") co_return co_await trafficStats();
    if (path == "/isportavailable") co_return co_await isPortAvailable(std::move(body));
    if (path == "/setsocksport") co_return co_await setSocksPort(std::move(body));
    // The client calls the resolver its DNSCrypt component.
    if (path == "/isdnscryptrunning") co_return co_await isResolverRunning();
    if (path == "/reinstalldnscrypt") co_return co_await restartResolver();
    co_return std::nullopt;
}

// A body that fails to parse never reaches the supervisor, so the current tunnel and ports stay as
// they are.
QCoro::Task<QByteArray> ControlApi::enableProxy(QByteArray body) {
    std::optional<TunnelRequest> request = parseTunnelRequest(body);
    if (!request) {
        qCWarning(lcService) << "Refused /enable_proxy: the body is not a tunnel request";
        co_return truth(false);
    }
    const bool up = co_await m_engine.startTunnel(std::move(*request));
    co_return truth(up);
}

// Always "true", whether or not a tunnel was up.
QCoro::Task<QByteArray> ControlApi::disableProxy() {
    co_await m_engine.stopTunnel();
    co_return truth(true);
}

// Answers "false" while no tunnel runs; otherwise the start time as digits, so a start at 12345 ms
// gives "12345".
QCoro::Task<QByteArray> ControlApi::proxyStats() {
    const std::optional<qint64> started = co_await m_engine.tunnelStartMs();
    if (!started) co_return truth(false);
    co_return QByteArray::number(*started);
}

// ordered_json keeps "up" before "down", so up 10 and down 20 dump as {"up":10,"down":20}.
QCoro::Task<QByteArray> ControlApi::trafficStats() {
    const std::optional<Traffic> traffic = co_await m_engine.tunnelTraffic();
    if (!traffic) co_return truth(false);
    co_return QByteArray::fromStdString(
        nlohmann::ordered_json{{"up", traffic->up}, {"down", traffic->down}}.dump());
}

// A body that names no port answers "false", just like a taken port, so the client cannot tell the
// two cases apart.
QCoro::Task<QByteArray> ControlApi::isPortAvailable(QByteArray body) {
    const std::optional<quint16> port = parsePort(body);
    if (!port) co_return truth(false);
    const bool available = co_await m_engine.isPortAvailable(*port);
    co_return truth(available);
}

QCoro::Task<QByteArray> ControlApi::setSocksPort(QByteArray body) {
    const std::optional<SocksPorts> ports = parseSocksPorts(body);
    if (!ports) {
        qCWarning(lcService) << "Refused /setsocksport: the body names no two ports";
        co_return truth(false);
    }
    const bool applied = co_await m_engine.setSocksPorts(*ports);
    co_return truth(applied);
}

QCoro::Task<QByteArray> ControlApi::isResolverRunning() {
    const bool running = co_await m_engine.isResolverRunning();
    co_return truth(running);
}

QCoro::Task<QByteArray> ControlApi::restartResolver() {
    const bool running = co_await m_engine.restartResolver();
    co_return truth(running);
}

} // namespace ostrel::service
