#pragma once
// The bytes through the tunnel since it started, as the background service counts them on the desktop.
//
//     const std::optional<TunnelTraffic> traffic = TunnelTraffic::fromJson(body);   // {"up":1,"down":2}

#include <QByteArray>
#include <optional>

namespace ostrel {

struct TunnelTraffic {
    qint64 up = 0;   // bytes sent
    qint64 down = 0; // bytes received

    // {"up": bytes, "down": bytes}, both whole numbers of at least 0; none for anything else.
    static std::optional<TunnelTraffic> fromJson(const QByteArray &json);
    friend bool operator==(const TunnelTraffic &, const TunnelTraffic &) = default;
};

} // namespace ostrel
