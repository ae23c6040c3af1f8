#pragma once
// One reading of the tunnel: traffic since it started and when it started.

#include <QString>
#include <optional>

namespace ostrel {

struct VpnStats {
    qint64 bytesIn = 0;
    qint64 bytesOut = 0;
    // Milliseconds since the Unix epoch; none while not connected.
    std::optional<qint64> connectionStartDate;

    // Reads the JSON text the phone channels carry: {"bytesIn":…,"bytesOut":…,"connectionStartDate":…}.
    // Missing or null counts read as 0. Throws JsonTypeError when the text is not such a JSON object.
    static VpnStats fromJsonText(const QString &text);

    bool operator==(const VpnStats &) const = default;
};

} // namespace ostrel
