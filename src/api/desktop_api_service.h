#pragma once
// The client of the background service that holds the tunnel on desktop systems. The service listens on
// the loopback address; every request is a POST with its own time-out, and every failure folds into false
// or none: nothing here ever completes with an error.
//
//     if (!co_await DesktopApiService::isServiceRunning(DesktopApiService::apiBaseUrl()))
//         co_await DesktopApiService::discoverService();
//     co_await DesktopApiService::startConnection(node, account, proxyToken, useSmartRouting);

#include "api/models/account.h"
#include "api/models/vpn_node.h"
#include "service/tunnel_traffic.h"
#include "service/vpn_state.h"
#include "service/vpn_stats.h"

#include <QCoroTask>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>

namespace ostrel {

class DesktopApiService {
public:
    DesktopApiService() = delete;

    // The base address of every request; the configured default until a discovery finds the service.
    static QString apiBaseUrl();
    // Back to the configured default, as at start-up (for tests).
    static void resetApiBaseUrl();

    // Whether this system has a running-port file to discover the service with (macOS and Linux).
    static bool hasDiscovery();
    // macOS and Linux: looks for the service at the port of its running-port file, then at the default
    // address, and makes the address that answered the base address. Elsewhere true at once, without a
    // request.
    static QCoro::Task<bool> discoverService();
    // True only when `baseUrl` + "/isrunning" answers exactly "true". On Linux a listener of another user
    // is no service: it is not asked.
    static QCoro::Task<bool> isServiceRunning(QString baseUrl);
    // Asks the service to start proxying through `node`; true when any reply arrived in time. On Linux the
    // request, which carries the proxy token, goes only to a listener of this user or the administrator.
    static QCoro::Task<bool> startConnection(VpnNode node, Account account, QString password,
                                             bool useSmartRouting);
    static QCoro::Task<> stopConnection();
    // When the service started proxying, as a local date and time; none when it does not proxy or gives no
    // answer within `timeout` (by default a monitor tick's).
    static QCoro::Task<std::optional<QDateTime>>
    proxyStartDate(std::optional<std::chrono::milliseconds> timeout = std::nullopt);
    // Connected when the service proxies, else Disconnected.
    static QCoro::Task<VpnState> getConnectionState();
    // No traffic counts on the desktop: both 0, with the start date when the service proxies.
    static QCoro::Task<VpnStats> getConnectionStats();
    // The tunnel's traffic since it started ("/traffic_stats"); none without a tunnel, from a service that
    // does not know the path, for any other answer, or without one in time.
    static QCoro::Task<std::optional<TunnelTraffic>> trafficStats();
    // True when the service answers "true"; none when it does not answer at all (in time).
    static QCoro::Task<std::optional<bool>> isPortAvailable(int port);
    static QCoro::Task<bool> setSOCKSPorts(int socks4Port, int socks5Port);
    static QCoro::Task<bool> isDNSCryptRunning();
    // The paths that only tell the service's state ("/isrunning", "/proxy_stats", "/isdnscryptrunning"),
    // and the body one of them answers now, as it is, or none without an answer in the path's time.
    static QStringList statusPaths();
    static QCoro::Task<std::optional<QString>> askStatus(QString path);
    static QCoro::Task<bool> reinstallDNSCrypt();
    // macOS: runs the service's installer with administrator rights; the system asks for a password,
    // showing `prompt`. True when the installer succeeded; any failure is reported and gives false. (Linux
    // starts its service without an installer: see ServiceStarter.)
    static QCoro::Task<bool> reinstallService(QString prompt);

    // "ws://" or "wss://", the host, ":", the port, then the node's path as stored.
    static QString proxyAddress(const VpnNode &node);
    // "pro:" or "trial:" (every other account type), then the user id.
    static QString userName(const Account &account);
};

} // namespace ostrel
