#include "service/traffic_meter.h"

#include "api/desktop_api_service.h"
#include "platform/clock.h"
#include "platform/logging.h"
#include "platform/timings.h"
#include "utils/detached_task.h"

namespace ostrel {

TrafficMeter::TrafficMeter(VpnService &vpn, QObject *parent) : QObject(parent), m_vpn(vpn) {}

void TrafficMeter::setWatched(bool watched) {
    if (m_watched == watched) return;
    m_watched = watched;
    // A later poll owns the meter; the one before ends at its next turn.
    const quint64 generation = ++m_generation;
    if (watched)
        runDetached(poll(QPointer(this), generation), lcVpn());
    else
        setReading(std::nullopt);
}

QCoro::Task<> TrafficMeter::poll(QPointer<TrafficMeter> self, quint64 generation) {
    while (self && self->m_generation == generation) {
        std::optional<TunnelTraffic> traffic;
        if (self->m_vpn.state() == VpnState::Connected) traffic = co_await DesktopApiService::trafficStats();
        if (!self || self->m_generation != generation) co_return;
        self->take(traffic, clock().now());
        co_await clock().sleep(timings().trafficPollPeriod);
    }
}

void TrafficMeter::take(const std::optional<TunnelTraffic> &traffic, const QDateTime &at) {
    if (!traffic) return setReading(std::nullopt);
    TrafficReading reading{.total = *traffic};
    const qint64 elapsedMs = m_reading ? m_readAt.msecsTo(at) : 0;
    // A total below the one before is a new tunnel: no speed yet.
    if (elapsedMs > 0 && traffic->up >= m_reading->total.up && traffic->down >= m_reading->total.down) {
        reading.upPerSecond = (traffic->up - m_reading->total.up) * 1000 / elapsedMs;
        reading.downPerSecond = (traffic->down - m_reading->total.down) * 1000 / elapsedMs;
    }
    m_readAt = at;
    setReading(reading);
}

void TrafficMeter::setReading(std::optional<TrafficReading> reading) {
    if (m_reading == reading) return;
    m_reading = reading;
    emit readingChanged();
}

QString TrafficMeter::formatBytes(qint64 bytes) {
    static const char *const units[] = {"B", "kB", "MB", "GB", "TB", "PB", "EB"};
    double value = double(std::max<qint64>(bytes, 0));
    int unit = 0;
    while (value >= 1000 && unit < 6) {
        value /= 1024;
        ++unit;
    }
    if (unit == 0) return QStringLiteral("%1 B").arg(qint64(value));
    const int decimals = value < 10 ? 2 : value < 100 ? 1 : 0;
    return QStringLiteral("%1 %2").arg(value, 0, 'f', decimals).arg(QLatin1String(units[unit]));
}

} // namespace ostrel
