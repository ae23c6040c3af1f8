#pragma once
// How long opening a TCP connection to a host and port takes: the region list shows it for each region
// and picks the fastest region by it. Probes run side by side, at most maxInFlight at a time; each is
// given up after timings().nodeProbeTimeout, waited on the process clock (tests move a fake clock instead
// of waiting). The time itself is read from the monotonic clock, as it measures the real network. An open
// connection is closed at once; nothing is sent.
//
// The targets come from the service: a target on this computer or in a private or link-local network
// (by its address, or by what its name resolves to) counts as unreachable without a connection being
// tried, unless the caller allows local targets (the service itself runs on this computer: the sandbox).
//
//     connect(&m_prober, &LatencyProber::measured, this, [this](int index, Latency latency) { ... });
//     m_prober.measure({{node.host, node.port}, ...}, LatencyProber::LocalTargets::Skip);

#include <QCoroTask>
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QString>
#include <chrono>
#include <map>
#include <optional>

class QHostAddress;
class QHostInfo;
class QTcpSocket;

namespace ostrel {

struct LatencyTarget {
    QString host;
    qint64 port = 0;
};

// The time a connection took to open; none when it was refused, failed, was not tried or did not open in
// time.
using Latency = std::optional<std::chrono::milliseconds>;

class LatencyProber : public QObject {
    Q_OBJECT

public:
    static constexpr int maxInFlight = 8;
    enum class LocalTargets { Skip, Probe };

    explicit LatencyProber(QObject *parent = nullptr);
    ~LatencyProber() override;

    // Starts a round over `targets`. Every target's result comes once through `measured`, with its index
    // in `targets`, never inside this call; then `finished`. A round still running is abandoned: its
    // missing results never come.
    void measure(const QList<LatencyTarget> &targets, LocalTargets local);
    bool isMeasuring() const { return m_measuring; }

signals:
    void measured(int index, ostrel::Latency latency);
    void finished();

private:
    struct Probe {
        int index = 0;
        QTcpSocket *socket = nullptr; // none while the name is looked up
        int lookupId = -1;            // the running name lookup, or -1
        QElapsedTimer started;
    };

    void startWhileRoom();
    void start(int index);
    void onLookedUp(quint64 id, const QHostInfo &info);
    void connectTo(quint64 id, const QHostAddress &address);
    // Completes the probe on a later turn of the event loop, so that a probe never ends inside its start.
    void completeLater(quint64 id, Latency latency);
    void complete(quint64 id, Latency latency);
    QCoro::Task<> giveUpAfterTimeout(quint64 id);
    void release(Probe &probe);
    void abandonRound();

    QList<LatencyTarget> m_targets;
    LocalTargets m_local = LocalTargets::Skip;
    int m_nextTarget = 0;
    bool m_measuring = false;
    quint64 m_lastProbeId = 0;
    std::map<quint64, Probe> m_inFlight;
};

} // namespace ostrel
