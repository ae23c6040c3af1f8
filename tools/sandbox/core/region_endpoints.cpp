/*
 * Runs one loopback listener per region and turns each accepted connection into a RegionTunnel, or
 * aborts it at once while the refusing callback answers true. Listeners of TLS regions wrap each
 * incoming descriptor in a QSslSocket that has already started server encryption before it is
 * queued. A region that is not prompt gets a zero backlog and one parked connection to itself, so
 * new connections stall. For slow regions, nodeListServed schedules makeRoomOnce, which accepts
 * again for roomFor and then calls fillQueue to park a new connection.
 */
#include "core/region_endpoints.h"

#include "core/region_tunnel.h"

#include <QSslSocket>
#include <QTcpServer>
#include <QTimer>
#include <chrono>

namespace ostrel::sandbox {

using namespace std::chrono_literals;

namespace {

// After a node list, the client's first attempt arrives within milliseconds and is dropped; room is made
// after this, well before its retry a second later, and the queue is full again once the retry is in.
constexpr auto roomAfter = 300ms;
// Example: a node list served at t=0 opens the queue at 300 ms and closes it at 1800 ms. This
// window covers a retry that arrives about one second after the first attempt.
constexpr auto roomFor = 1500ms;

// A listener whose connections start TLS at once when it is given a configuration.
class RegionListener : public QTcpServer {
public:
    RegionListener(std::optional<QSslConfiguration> tls, QObject *parent)
        : QTcpServer(parent), m_tls(std::move(tls)) {}

protected:
    void incomingConnection(qintptr descriptor) override {
        // A plain region falls back to QTcpServer's default, which queues an ordinary QTcpSocket.
        if (!m_tls) return QTcpServer::incomingConnection(descriptor);
        auto *socket = new QSslSocket(this);
        if (!socket->setSocketDescriptor(descriptor)) {
            delete socket;
            return;
        }
        // The configuration is set before server encryption starts, so the handshake uses the
        // regions' certificate and key.
        socket->setSslConfiguration(*m_tls);
        socket->startServerEncryption();
        addPendingConnection(socket);
    }

private:
    std::optional<QSslConfiguration> m_tls;
};

} // namespace

RegionEndpoints::RegionEndpoints(Socks5Handshake::CredentialCheck check, QSslConfiguration tls,
                                 std::function<bool()> refusing, QObject *parent)
    : QObject(parent), m_check(std::move(check)), m_tls(std::move(tls)), m_refusing(std::move(refusing)) {}

bool RegionEndpoints::open(const QList<Region> &regions) {
    for (const Region &region : regions)
        if (!openOne(region)) return false;
    return true;
}

bool RegionEndpoints::openOne(const Region &region) {
    Endpoint endpoint;
    endpoint.answer = region.answer;
    // A listener gets a copy of the shared configuration only when its region speaks TLS. It is
    // parented to this object, so it lives as long as the endpoints do.
    endpoint.listener = new RegionListener(region.tls ? std::optional(m_tls) : std::nullopt, this);
    if (region.answer != RegionAnswer::Prompt) endpoint.listener->setListenBacklogSize(0);
    // Port 0 lets the system pick a free port, which portOf reads back later. On failure open
    // stops at this region and returns false.
    if (!endpoint.listener->listen(QHostAddress::LocalHost, 0)) return false;
    QTcpServer *listener = endpoint.listener;
    const RegionTunnel::Settings settings{region.idname, regionPath, m_check};
    connect(listener, &QTcpServer::newConnection, this, [this, listener, settings] {
        // One newConnection signal can stand for several queued sockets, so the loop takes all of
        // them.
        while (QTcpSocket *socket = listener->nextPendingConnection()) {
            if (m_refusing()) {
                socket->abort();
                socket->deleteLater();
                continue;
            }
            new RegionTunnel(socket, settings, this);
        }
    });
    // Parking happens only after listen succeeded, because the parked socket connects to the port
    // the listener was just given.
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
    // Any earlier parked socket is released before a new one takes its place, so an endpoint holds
    // at most one.
    if (endpoint.parked) endpoint.parked->deleteLater();
    endpoint.parked = new QTcpSocket(this);
    endpoint.parked->connectToHost(QHostAddress::LocalHost, endpoint.listener->serverPort());
}

void RegionEndpoints::makeRoomOnce(const QString &idname) {
    // Accepting resumes at once, and the queue is filled again roomFor later. During that window
    // any pending connection, the parked one included, is taken by the newConnection handler.
    m_endpoints[idname].listener->resumeAccepting();
    QTimer::singleShot(roomFor, this, [this, idname] { fillQueue(m_endpoints[idname]); });
}

} // namespace ostrel::sandbox
