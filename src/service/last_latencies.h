#pragma once
// The region list's last measured latencies, kept in the state folder (latencies.json) for the diagnostics
// export, which also runs from the command line without the window. Written when a measuring round ends;
// only the newest round is kept.
//
//     saveLastLatencies({clock().now(), {{"de-1", "Germany", 34ms}, {"us-2", "USA", std::nullopt}}});
//     if (const auto last = readLastLatencies()) ... last->regions ...

#include "service/latency_prober.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

namespace ostrel {

struct RegionLatency {
    QString idname;
    QString name;
    Latency latency; // none: unreachable
};

struct LastLatencies {
    QDateTime measuredAt;
    QList<RegionLatency> regions;
};

// A failure to write is logged; the round is only lost for the export.
void saveLastLatencies(const LastLatencies &latencies);
// None when nothing was measured yet or the file cannot be read.
std::optional<LastLatencies> readLastLatencies();

} // namespace ostrel
