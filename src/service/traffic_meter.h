#pragma once
// Live traffic on desktop systems: while someone watches (the main window shows) and the tunnel is up, the
// background service is asked for the tunnel's traffic once a second, on the VPN monitor's tick (the two
// requests of a second go out together), and the totals and speeds are published. Nothing is asked while
// nobody watches; a service that gives no traffic shows none.
//
//     TrafficMeter meter(*App().vpnService);
//     connect(&meter, &TrafficMeter::readingChanged, this, [&] { if (meter.reading()) ... });
//     meter.setWatched(window.isVisible());

#include "service/tunnel_traffic.h"
#include "service/vpn_service.h"

#include <QCoroTask>
#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <optional>

namespace ostrel {

struct TrafficReading {
    TunnelTraffic total;
    qint64 upPerSecond = 0;
    qint64 downPerSecond = 0;

    friend bool operator==(const TrafficReading &, const TrafficReading &) = default;
};

class TrafficMeter : public QObject {
    Q_OBJECT
public:
    // `vpn` must outlive this object.
    explicit TrafficMeter(VpnService &vpn, QObject *parent = nullptr);

    // Starts or stops asking.
    void setWatched(bool watched);
    bool isWatched() const { return m_watched; }
    // The last reading; none while the tunnel is down, nobody watches, or the service gives none.
    const std::optional<TrafficReading> &reading() const { return m_reading; }

    // "0 B", "999 B", "1.50 kB", "12.3 MB", "102 GB": powers of 1,024, three significant figures.
    static QString formatBytes(qint64 bytes);

signals:
    void readingChanged();

private:
    void ask();
    static QCoro::Task<> read(QPointer<TrafficMeter> self, quint64 generation);
    void take(const std::optional<TunnelTraffic> &traffic, const QDateTime &at);
    void setReading(std::optional<TrafficReading> reading);

    VpnService &m_vpn;
    bool m_watched = false;
    // Counts the starts and stops of watching: a reading asked before the last one is dropped.
    quint64 m_generation = 0;
    bool m_asking = false; // a slow answer is not asked again on top
    Subscription m_ticks;
    std::optional<TrafficReading> m_reading;
    QDateTime m_readAt;
};

} // namespace ostrel
