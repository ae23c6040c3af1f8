/*
 * Parses the phone channels' stats JSON; text that isn't JSON throws, missing byte counts become
 * 0, and a missing start date stays empty.
 */
#include "service/vpn_stats.h"

#include "api/json_reader.h"

namespace ostrel {

VpnStats VpnStats::fromJsonText(const QString &text) {
    const Json json = Json::parse(text.toStdString(), nullptr, false);
    if (json.is_discarded()) throw JsonTypeError("VpnStats: the reply is not JSON text");
    const JsonReader reader(json, "VpnStats");
    return VpnStats{reader.integer("bytesIn").value_or(0), reader.integer("bytesOut").value_or(0),
                    reader.integer("connectionStartDate")};
}

} // namespace ostrel
