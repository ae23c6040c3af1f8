#pragma once
// GNOME's proxy settings (the org.gnome.system.proxy schemas, which GNOME's programs, browsers and
// everything built on GLib read), through the `gsettings` tool. Values are GVariant texts as `gsettings get`
// prints them, so that writing back a value read puts back exactly what was there.

#include "desktop/desktop_proxy_settings.h"

namespace ostrel {

class GnomeProxySettings final : public DesktopProxySettings {
public:
    QString name() const override { return QStringLiteral("gnome"); }
    // The schemas are installed and the tool runs.
    bool isPresent() const override;
    std::optional<nlohmann::ordered_json> read() const override;
    nlohmann::ordered_json pointedAt(quint16 port) const override;
    bool write(const nlohmann::ordered_json &values) override;
};

} // namespace ostrel
