/*
 * Parses the service's traffic reply into a TunnelTraffic, giving none unless both counts are
 * integers from 0 up to the qint64 maximum.
 */
#include "service/tunnel_traffic.h"

#include <nlohmann/json.hpp>

namespace ostrel {

namespace {

std::optional<qint64> byteCount(const nlohmann::json &object, const char *member) {
    const auto value = object.find(member);
    // Fractions such as 1.5, strings and nulls fail the integer test and give none.
    if (value == object.end() || !value->is_number_integer()) return std::nullopt;
    if (value->is_number_unsigned()) {
        const auto count = value->get<quint64>();
        // Values above the qint64 maximum are refused rather than converted into negative numbers.
        if (count > quint64(std::numeric_limits<qint64>::max())) return std::nullopt;
        return qint64(count);
    }
    const auto count = value->get<qint64>();
    if (count < 0) return std::nullopt;
    return count;
}

} // namespace

std::optional<TunnelTraffic> TunnelTraffic::fromJson(const QByteArray &json) {
    // With exceptions off, bad text parses to a discarded value, and the object test that follows
    // refuses it.
    const nlohmann::json object = nlohmann::json::parse(json.toStdString(), nullptr, false);
    if (!object.is_object()) return std::nullopt;
    const std::optional<qint64> up = byteCount(object, "up");
    const std::optional<qint64> down = byteCount(object, "down");
    if (!up || !down) return std::nullopt;
    return TunnelTraffic{*up, *down};
}

} // namespace ostrel
