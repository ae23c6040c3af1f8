/*
 * Writes and reads the latencies file as JSON. It holds measuredAt as milliseconds since the epoch
 * and one object per region with idname, name and ms, where ms is null for an unreachable region.
 * Reading takes a damaged or edited file member by member, dropping what it cannot use instead of
 * failing.
 */
#include "service/last_latencies.h"

#include "platform/log/log_files.h"
#include "platform/logging.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <nlohmann/json.hpp>

namespace ostrel {

namespace {

using Json = nlohmann::ordered_json;

QString latenciesPath() {
    return stateFolder() + QStringLiteral("/latencies.json");
}

// The file is ours, but may be cut short or edited: a member of another kind reads as absent.
QString textMember(const Json &json, const char *name) {
    const auto member = json.find(name);
    return member != json.end() && member->is_string() ? QString::fromStdString(member->get<std::string>())
                                                       : QString();
}

// Only a JSON integer counts; a fractional or text value reads as none.
std::optional<qint64> integerMember(const Json &json, const char *name) {
    const auto member = json.find(name);
    if (member == json.end() || !member->is_number_integer()) return std::nullopt;
    return member->get<qint64>();
}

std::optional<RegionLatency> regionFromJson(const Json &json) {
    // An entry without an idname text cannot name a region and is dropped. A missing or
    // non-integer ms reads as unreachable.
    if (!json.is_object() || textMember(json, "idname").isEmpty()) return std::nullopt;
    RegionLatency region{textMember(json, "idname"), textMember(json, "name"), std::nullopt};
    if (const std::optional<qint64> ms = integerMember(json, "ms"))
        region.latency = std::chrono::milliseconds(*ms);
    return region;
}

} // namespace

void saveLastLatencies(const LastLatencies &latencies) {
    Json regions = Json::array();
    for (const RegionLatency &region : latencies.regions)
        regions.push_back({{"idname", region.idname.toStdString()},
                           {"name", region.name.toStdString()},
                           {"ms", region.latency ? Json(region.latency->count()) : Json(nullptr)}});
    const Json document{{"measuredAt", latencies.measuredAt.toMSecsSinceEpoch()}, {"regions", regions}};
    QDir().mkpath(stateFolder());
    // QSaveFile writes to a temporary file and replaces latencies.json only on commit, so a failed
    // write leaves the previous round in place.
    QSaveFile file(latenciesPath());
    if (!file.open(QIODevice::WriteOnly) || file.write(QByteArray::fromStdString(document.dump(2))) < 0 ||
        !file.commit())
        qCWarning(lcVpn).noquote() << "Cannot keep the region latencies in" << file.fileName() << ":"
                                   << file.errorString();
}

std::optional<LastLatencies> readLastLatencies() {
    QFile file(latenciesPath());
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    // Parsing without exceptions turns malformed text into a discarded value, which is not an
    // object and so gives none.
    const Json document = Json::parse(file.readAll().toStdString(), nullptr, false);
    if (!document.is_object() || !document.contains("regions") || !document["regions"].is_array())
        return std::nullopt;
    // A missing measuredAt reads as the epoch itself, not as no result.
    LastLatencies latencies{QDateTime::fromMSecsSinceEpoch(integerMember(document, "measuredAt").value_or(0)),
                            {}};
    for (const Json &entry : document["regions"])
        if (std::optional<RegionLatency> region = regionFromJson(entry)) latencies.regions << *region;
    return latencies;
}

} // namespace ostrel
