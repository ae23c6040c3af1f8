/*
 * Each measure call copies the targets and starts probes through startWhileRoom, which keeps at
 * most maxInFlight entries in m_inFlight, keyed by ids that are never reused. A probe connects to
 * a literal address, or looks the name up first, and then opens a socket. A connection, an error,
 * the timeout or a rejected target each lead to complete. complete answers only while the id is
 * still in m_inFlight, so the first outcome wins and later ones, or those of an abandoned round,
 * are dropped. Each completion frees a slot for the next target.
 */
#include "service/latency_prober.h"

#include "platform/clock.h"
#include "platform/logging.h"
#include "platform/timings.h"
#include "utils/detached_task.h"

#include <QHostAddress>
#include <QHostInfo>
#include <QPointer>
#include <QTcpSocket>

namespace ostrel {

namespace {

// This computer, "this network", a private network (RFC 1918, IPv6 unique-local and site-local) or a
// link-local one: nothing a service's region lives on.
bool isLocalNetwork(const QHostAddress &address) {
    bool isIPv4 = false;
    const quint32 v4 = address.toIPv4Address(&isIPv4); // IPv4-mapped IPv6 addresses too
    if (isIPv4) {
        const quint32 first = v4 >> 24;
        return first == 0 || first == 10 || first == 127 || (v4 >> 16) == 0xA9FE /* 169.254/16 */ ||
               (v4 >> 20) == 0xAC1 /* 172.16/12 */ || (v4 >> 16) == 0xC0A8 /* 192.168/16 */;
    }
    return address.isNull() || address == QHostAddress(QHostAddress::AnyIPv6) || address.isLoopback() ||
           address.isLinkLocal() || address.isSiteLocal() || address.isUniqueLocalUnicast();
}

} // namespace

LatencyProber::LatencyProber(QObject *parent) : QObject(parent) {}

LatencyProber::~LatencyProber() {
    abandonRound();
}

void LatencyProber::measure(const QList<LatencyTarget> &targets, LocalTargets local) {
    abandonRound();
    m_targets = targets;
    m_local = local;
    m_nextTarget = 0;
    m_measuring = true;
    startWhileRoom();
}

void LatencyProber::startWhileRoom() {
    while (int(m_inFlight.size()) < maxInFlight && m_nextTarget < m_targets.size())
        start(m_nextTarget++);
    // m_measuring makes finished come once per round: later calls find it false.
    if (m_measuring && m_inFlight.empty() && m_nextTarget >= m_targets.size()) {
        m_measuring = false;
        emit finished();
    }
}

void LatencyProber::start(int index) {
    const LatencyTarget &target = m_targets.at(index);
    // Ids only grow, so a queued completion or timeout from an earlier probe can never match a
    // newer one.
    const quint64 id = ++m_lastProbeId;
    Probe &probe = m_inFlight[id];
    probe.index = index;
    probe.started.start();
    // A port outside 1..65535 is answered as unreachable without a timeout, since nothing is
    // started.
    if (target.port <= 0 || target.port > 65535) {
        completeLater(id, std::nullopt);
        return;
    }
    runDetached(giveUpAfterTimeout(id), lcApi());
    const QHostAddress address(target.host);
    if (!address.isNull()) {
        connectTo(id, address);
        return;
    }
    // A name is looked up first: what it resolves to decides whether it may be tried.
    probe.lookupId =
        QHostInfo::lookupHost(target.host, this, [this, id](const QHostInfo &info) { onLookedUp(id, info); });
}

void LatencyProber::onLookedUp(quint64 id, const QHostInfo &info) {
    const auto found = m_inFlight.find(id);
    if (found == m_inFlight.end()) return; // given up, or its round was abandoned
    // Cleared so that release does not abort a lookup that has already finished.
    found->second.lookupId = -1;
    if (info.error() != QHostInfo::NoError || info.addresses().isEmpty()) {
        completeLater(id, std::nullopt);
        return;
    }
    // Only the first resolved address is tried, and the local-network check applies to it.
    connectTo(id, info.addresses().first());
}

void LatencyProber::connectTo(quint64 id, const QHostAddress &address) {
    if (m_local == LocalTargets::Skip && isLocalNetwork(address)) {
        completeLater(id, std::nullopt);
        return;
    }
    Probe &probe = m_inFlight.at(id);
    auto *socket = new QTcpSocket(this);
    probe.socket = socket;
    // The socket may report at once, from inside connectToHost: the time is taken then, the result handed
    // on later.
    connect(socket, &QTcpSocket::connected, this, [this, id] {
        const auto found = m_inFlight.find(id);
        if (found != m_inFlight.end())
            completeLater(id, std::chrono::milliseconds(found->second.started.elapsed()));
    });
    connect(socket, &QTcpSocket::errorOccurred, this, [this, id] { completeLater(id, std::nullopt); });
    socket->connectToHost(address, quint16(m_targets.at(probe.index).port));
}

void LatencyProber::completeLater(quint64 id, Latency latency) {
    QMetaObject::invokeMethod(
        this, [this, id, latency] { complete(id, latency); }, Qt::QueuedConnection);
}

void LatencyProber::complete(quint64 id, Latency latency) {
    const auto found = m_inFlight.find(id);
    if (found == m_inFlight.end()) return; // already answered, or its round was abandoned
    // Copied before the erase, since release and the emitted index still need it once the entry is
    // gone.
    Probe probe = found->second;
    m_inFlight.erase(found);
    release(probe);
    emit measured(probe.index, latency);
    startWhileRoom();
}

QCoro::Task<> LatencyProber::giveUpAfterTimeout(quint64 id) {
    QPointer self(this);
    co_await clock().sleep(timings().nodeProbeTimeout);
    // The prober may be destroyed during the sleep; QPointer turns that into a no-op.
    if (self) self->complete(id, std::nullopt);
}

void LatencyProber::release(Probe &probe) {
    if (probe.lookupId >= 0) QHostInfo::abortHostLookup(probe.lookupId);
    if (!probe.socket) return;
    // Disconnected first so that abort cannot send errorOccurred back into this prober.
    probe.socket->disconnect(this);
    probe.socket->abort();
    probe.socket->deleteLater();
}

void LatencyProber::abandonRound() {
    for (auto &[id, probe] : m_inFlight)
        release(probe);
    m_inFlight.clear();
    m_measuring = false;
}

} // namespace ostrel
