#pragma once
// What the client's request bodies say, checked strictly: anything that is not exactly the expected
// shape gives none, and the service answers "false".
//
//     const std::optional<TunnelRequest> request = parseTunnelRequest(body);   // /enable_proxy
//     const std::optional<quint16> port = parsePort(body);                      // /isportavailable

#include <QByteArray>
#include <QString>
#include <optional>

namespace ostrel::service {

// A region's proxy address: "ws://" or "wss://", host, ":", port, then the path as the region gave it.
struct RegionAddress {
    bool tls = false; // wss
    QString host;
    quint16 port = 0;
    QString path; // empty, or beginning with "/"

    friend bool operator==(const RegionAddress &, const RegionAddress &) = default;
};

// One connection through a region.
struct TunnelRequest {
    RegionAddress region;
    QString userName; // "pro:UID" or "trial:UID"
    QString password; // the proxy token: never logged
    bool smartRouting = true;
};

struct SocksPorts {
    quint16 socks4 = 0;
    quint16 socks5 = 0;
};

std::optional<RegionAddress> parseRegionAddress(const QString &proxy);
// The JSON object of /enable_proxy: "proxy", "username", "password" (texts), "useSmartRouting" (a truth
// value) and "email" (a text or null, not used).
std::optional<TunnelRequest> parseTunnelRequest(const QByteArray &body);
// Decimal digits of a port from 1 to 65535, nothing else.
std::optional<quint16> parsePort(const QByteArray &digits);
// The JSON object of /setsocksport: "port4" and "port5", each a text of decimal digits.
std::optional<SocksPorts> parseSocksPorts(const QByteArray &body);

} // namespace ostrel::service
