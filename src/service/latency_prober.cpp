#include "service/latency_prober.h"

#include "platform/clock.h"
#include "platform/logging.h"
#include "platform/timings.h"
#include "utils/detached_task.h"

#include <QPointer>
#include <QTcpSocket>

namespace ostrel {

LatencyProber::LatencyProber(QObject *parent) : QObject(parent) {}

LatencyProber::~LatencyProber() {
    abandonRound();
}

void LatencyProber::measure(const QList<LatencyTarget> &targets) {
    abandonRound();
    m_targets = targets;
    m_nextTarget = 0;
    m_measuring = true;
    startWhileRoom();
}

void LatencyProber::startWhileRoom() {
    // A probe may complete while it starts (an impossible port), which calls this again: the loop reads
    // the counts afresh each time.
    while (int(m_inFlight.size()) < maxInFlight && m_nextTarget < m_targets.size())
        start(m_nextTarget++);
    if (m_measuring && m_inFlight.empty() && m_nextTarget >= m_targets.size()) {
        m_measuring = false;
        emit finished();
    }
}

void LatencyProber::start(int index) {
    const LatencyTarget &target = m_targets.at(index);
    const quint64 id = ++m_lastProbeId;
    auto *socket = new QTcpSocket(this);
    Probe &probe = m_inFlight[id];
    probe.index = index;
    probe.socket = socket;
    probe.started.start();
    if (target.port <= 0 || target.port > 65535) {
        complete(id, std::nullopt);
        return;
    }
    connect(socket, &QTcpSocket::connected, this, [this, id] {
        const auto found = m_inFlight.find(id);
        if (found != m_inFlight.end())
            complete(id, std::chrono::milliseconds(found->second.started.elapsed()));
    });
    connect(socket, &QTcpSocket::errorOccurred, this, [this, id] { complete(id, std::nullopt); });
    runDetached(giveUpAfterTimeout(id), lcApi());
    socket->connectToHost(target.host, quint16(target.port));
}

void LatencyProber::complete(quint64 id, Latency latency) {
    const auto found = m_inFlight.find(id);
    if (found == m_inFlight.end()) return; // already answered, or its round was abandoned
    const Probe probe = found->second;
    m_inFlight.erase(found);
    probe.socket->disconnect(this);
    probe.socket->abort();
    probe.socket->deleteLater();
    emit measured(probe.index, latency);
    startWhileRoom();
}

QCoro::Task<> LatencyProber::giveUpAfterTimeout(quint64 id) {
    QPointer self(this);
    co_await clock().sleep(timings().nodeProbeTimeout);
    if (self) self->complete(id, std::nullopt);
}

void LatencyProber::abandonRound() {
    for (auto &[id, probe] : m_inFlight) {
        probe.socket->disconnect(this);
        probe.socket->abort();
        probe.socket->deleteLater();
    }
    m_inFlight.clear();
    m_measuring = false;
}

} // namespace ostrel
