#pragma once
// The sandbox's regions as real nodes: one listener per region on 127.0.0.1 that speaks the wire of the
// background service (SOCKS5 with user name and proxy token inside a WebSocket at the region's path; TLS
// for the wss regions) and carries connections to this machine only (see region_tunnel.h).
//
// The listeners also answer the client's latency measurement differently. A prompt region answers at
// once. The others rely on how Linux treats a listener whose queue of accepted-but-not-taken connections
// is full (a backlog of 0 and one parked connection): it drops a new connection's first packet, and the
// connecting side tries again about a second later.
// - A slow region keeps its queue full, and makes room a moment after each node list it served: the
//   client's first attempt is dropped and its retry gets in, about one second after it began.
// - A silent region keeps its queue full: the client gives up after its time-out, and no tunnel gets in.

#include "core/sandbox_catalogue.h"
#include "core/socks5_handshake.h"

#include <QHash>
#include <QObject>
#include <QSslConfiguration>
#include <QString>
#include <functional>
#include <optional>

class QTcpServer;
class QTcpSocket;

namespace ostrel::sandbox {

// The path of every region's WebSocket.
inline const QString regionPath = QStringLiteral("/tunnel");

class RegionEndpoints : public QObject {
    Q_OBJECT
public:
    // `check` tells whether a user name and proxy token may use the regions; `tls` serves the wss regions;
    // while `refusing` answers true, every region closes a new connection at once.
    RegionEndpoints(Socks5Handshake::CredentialCheck check, QSslConfiguration tls,
                    std::function<bool()> refusing, QObject *parent = nullptr);

    // Opens a listener for every region; false when one cannot be opened.
    bool open(const QList<Region> &regions);
    // The port of a region's listener (0 for an unknown region).
    quint16 portOf(const QString &idname) const;
    // The node list was just sent: the slow regions let the client's second attempt in.
    void nodeListServed();

private:
    struct Endpoint {
        RegionAnswer answer = RegionAnswer::Prompt;
        QTcpServer *listener = nullptr;
        QTcpSocket *parked = nullptr; // the connection that keeps the queue full
    };

    bool openOne(const Region &region);
    // Stops taking connections and parks one, so the queue is full.
    void fillQueue(Endpoint &endpoint);
    // Takes connections again, then fills the queue once the client's retry is in.
    void makeRoomOnce(const QString &idname);

    Socks5Handshake::CredentialCheck m_check;
    QSslConfiguration m_tls;
    std::function<bool()> m_refusing;
    QHash<QString, Endpoint> m_endpoints;
};

} // namespace ostrel::sandbox
