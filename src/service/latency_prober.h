#pragma once
// How long opening a TCP connection to a host and port takes: the region list shows it for each region
// and picks the fastest region by it. Probes run side by side, at most maxInFlight at a time; each is
// given up after timings().nodeProbeTimeout, waited on the process clock (tests move a fake clock instead
// of waiting). The time itself is read from the monotonic clock, as it measures the real network. An open
// connection is closed at once; nothing is sent.
//
//     connect(&m_prober, &LatencyProber::measured, this, [this](int index, Latency latency) { ... });
//     m_prober.measure({{node.host, node.port}, ...});

#include <QCoroTask>
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QString>
#include <chrono>
#include <map>
#include <optional>

class QTcpSocket;

namespace ostrel {

struct LatencyTarget {
    QString host;
    qint64 port = 0;
};

// The time a connection took to open; none when it was refused, failed or did not open in time.
using Latency = std::optional<std::chrono::milliseconds>;

class LatencyProber : public QObject {
    Q_OBJECT

public:
    static constexpr int maxInFlight = 8;

    explicit LatencyProber(QObject *parent = nullptr);
    ~LatencyProber() override;

    // Starts a round over `targets`. Every target's result comes once through `measured`, with its index
    // in `targets`; then `finished`. A round still running is abandoned: its missing results never come.
    void measure(const QList<LatencyTarget> &targets);
    bool isMeasuring() const { return m_measuring; }

signals:
    void measured(int index, ostrel::Latency latency);
    void finished();

private:
    struct Probe {
        int index = 0;
        QTcpSocket *socket = nullptr;
        QElapsedTimer started;
    };

    void startWhileRoom();
    void start(int index);
    void complete(quint64 id, Latency latency);
    QCoro::Task<> giveUpAfterTimeout(quint64 id);
    void abandonRound();

    QList<LatencyTarget> m_targets;
    int m_nextTarget = 0;
    bool m_measuring = false;
    quint64 m_lastProbeId = 0;
    std::map<quint64, Probe> m_inFlight;
};

} // namespace ostrel
