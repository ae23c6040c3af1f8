/*
 * Turns the tunnel's byte totals into readings with speeds. On each VPN monitor tick, while
 * watched and connected, it starts one asynchronous read. The answer goes through take, which
 * derives per-second speeds from the previous reading, and then setReading, which signals only on
 * change. A generation number, bumped on every change of watching, drops answers asked for before
 * that change.
 */
#include "service/traffic_meter.h"

#include "api/desktop_api_service.h"
#include "platform/clock.h"
#include "platform/logging.h"
#include "platform/timings.h"
#include "utils/detached_task.h"

namespace ostrel {

TrafficMeter::TrafficMeter(VpnService &vpn, QObject *parent)
    : QObject(parent), m_vpn(vpn), m_ticks(vpn.monitorTickStream().listen(this, [this](const QDateTime &) {
          if (m_watched) ask();
      })) {}

void TrafficMeter::setWatched(bool watched) {
    if (m_watched == watched) return;
    m_watched = watched;
    // An answer already in flight carries the old number, so read() discards it; a quick
    // stop-then-start cannot bring back a stale reading.
    ++m_generation;
    if (watched)
        ask();
    else
        setReading(std::nullopt);
}

void TrafficMeter::ask() {
    // Only one request is ever in flight; read() clears the flag when the answer arrives, even a
    // discarded one, so the next tick can ask again.
    if (m_asking) return;
    if (m_vpn.state() != VpnState::Connected) return setReading(std::nullopt);
    m_asking = true;
    // The QPointer lets the coroutine see that the meter was destroyed while it waited.
    runDetached(read(QPointer(this), m_generation), lcVpn());
}

QCoro::Task<> TrafficMeter::read(QPointer<TrafficMeter> self, quint64 generation) {
    const std::optional<TunnelTraffic> traffic = co_await DesktopApiService::trafficStats();
    if (!self) co_return;
    self->m_asking = false;
    if (self->m_generation == generation) self->take(traffic, clock().now());
}

void TrafficMeter::take(const std::optional<TunnelTraffic> &traffic, const QDateTime &at) {
    if (!traffic) return setReading(std::nullopt);
    TrafficReading reading{.total = *traffic};
    // The first reading has no previous time, so elapsed is 0 and both speeds stay 0.
    const qint64 elapsedMs = m_reading ? m_readAt.msecsTo(at) : 0;
    // A total below the one before is a new tunnel: no speed yet.
    if (elapsedMs > 0 && traffic->up >= m_reading->total.up && traffic->down >= m_reading->total.down) {
        // Multiplying before dividing keeps millisecond precision: from 10,000 to 15,000 bytes
        // over 2,000 ms gives 5,000 × 1000 / 2000 = 2,500 B/s.
        reading.upPerSecond = (traffic->up - m_reading->total.up) * 1000 / elapsedMs;
        reading.downPerSecond = (traffic->down - m_reading->total.down) * 1000 / elapsedMs;
    }
    // The time is stored even when no speed was derived, so the next interval starts from this
    // reading.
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
    // Dividing while the value is at least 1000 keeps every shown number below 1000. For example,
    // 1,000 bytes becomes 0.9765625 and is shown as "0.98 kB". The unit stops at index 6.
    while (value >= 1000 && unit < 6) {
        value /= 1024;
        ++unit;
    }
    if (unit == 0) return QStringLiteral("%1 B").arg(qint64(value));
    const int decimals = value < 10 ? 2 : value < 100 ? 1 : 0;
    return QStringLiteral("%1 %2").arg(value, 0, 'f', decimals).arg(QLatin1String(units[unit]));
}

} // namespace ostrel
