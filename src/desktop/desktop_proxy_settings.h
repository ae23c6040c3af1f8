#pragma once
// One desktop's proxy settings, as the keys this client changes: read them as they are, point them at a
// SOCKS5 port on 127.0.0.1, or write back values read before. A value is text, or null for a key that was
// not set. GnomeProxySettings and KdeProxySettings are the two desktops.
//
//     GnomeProxySettings gnome;
//     if (gnome.isPresent()) {
//         const nlohmann::ordered_json before = *gnome.read();
//         gnome.write(gnome.pointedAt(1080));
//         gnome.write(before);
//     }

#include <QString>
#include <nlohmann/json.hpp>
#include <optional>

namespace ostrel {

class DesktopProxySettings {
public:
    virtual ~DesktopProxySettings() = default;
    // The desktop's name in the journal ("gnome", "kde").
    virtual QString name() const = 0;
    virtual bool isPresent() const = 0;
    // Every key this client changes, with its value now; none when they cannot be read.
    virtual std::optional<nlohmann::ordered_json> read() const = 0;
    // The values that send everything but this machine and private networks to 127.0.0.1:`port`.
    virtual nlohmann::ordered_json pointedAt(quint16 port) const = 0;
    // Writes `values` (as read() or pointedAt() gave them); false when any could not be written.
    virtual bool write(const nlohmann::ordered_json &values) = 0;
};

// What goes past the proxy: this machine and the private and link-local networks.
QStringList proxyExceptions();

} // namespace ostrel
