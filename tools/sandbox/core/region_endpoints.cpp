#include "core/region_endpoints.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <chrono>

namespace ostrel::sandbox {

using namespace std::chrono_literals;

namespace {

// After a node list, the client's first attempt arrives within milliseconds and is dropped; room is made
// after this, well before its retry a second later, and the queue is full again once the retry is in.
constexpr auto roomAfter = 300ms;
constexpr auto roomFor = 1500ms;

} // namespace

RegionEndpoints::RegionEndpoints(QObject *parent) : QObject(parent) {}

bool RegionEndpoints::open(const QList<Region> &regions) {
    for (const Region &region : regions)
        if (!openOne(region)) return false;
    return true;
}

bool RegionEndpoints::openOne(const Region &region) {
    Endpoint endpoint;
    endpoint.answer = region.answer;
    endpoint.listener = new QTcpServer(this);
    if (region.answer != RegionAnswer::Prompt) endpoint.listener->setListenBacklogSize(0);
    if (!endpoint.listener->listen(QHostAddress::LocalHost, 0)) return false;
    // Connections taken are closed at once: only their opening is measured.
    QTcpServer *listener = endpoint.listener;
    connect(listener, &QTcpServer::newConnection, listener, [listener] {
        while (QTcpSocket *socket = listener->nextPendingConnection()) {
            socket->abort();
            socket->deleteLater();
        }
    });
    if (region.answer != RegionAnswer::Prompt) fillQueue(endpoint);
    m_endpoints.insert(region.idname, endpoint);
    return true;
}

quint16 RegionEndpoints::portOf(const QString &idname) const {
    const auto found = m_endpoints.constFind(idname);
    return found == m_endpoints.constEnd() ? 0 : found->listener->serverPort();
}

void RegionEndpoints::nodeListServed() {
    for (auto it = m_endpoints.cbegin(); it != m_endpoints.cend(); ++it)
        if (it->answer == RegionAnswer::Slow)
            QTimer::singleShot(roomAfter, this, [this, idname = it.key()] { makeRoomOnce(idname); });
}

void RegionEndpoints::fillQueue(Endpoint &endpoint) {
    endpoint.listener->pauseAccepting();
    if (endpoint.parked) endpoint.parked->deleteLater();
    endpoint.parked = new QTcpSocket(this);
    endpoint.parked->connectToHost(QHostAddress::LocalHost, endpoint.listener->serverPort());
}

void RegionEndpoints::makeRoomOnce(const QString &idname) {
    m_endpoints[idname].listener->resumeAccepting();
    QTimer::singleShot(roomFor, this, [this, idname] { fillQueue(m_endpoints[idname]); });
}

} // namespace ostrel::sandbox
