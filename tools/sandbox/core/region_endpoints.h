#pragma once
// Where the sandbox's regions answer TCP connections: one listener per region on 127.0.0.1, so that the
// client's latency measurement tells them apart. A prompt region answers at once. The others rely on
// how Linux treats a listener whose queue of accepted-but-not-taken connections is full (a backlog of 0
// and one parked connection): it drops a new connection's first packet, and the connecting side tries
// again about a second later.
// - A slow region keeps its queue full, and makes room a moment after each node list it served: the
//   client's first attempt is dropped and its retry gets in, about one second after it began.
// - A silent region keeps its queue full: the client gives up after its time-out.

#include "core/sandbox_catalogue.h"

#include <QHash>
#include <QObject>
#include <QString>

class QTcpServer;
class QTcpSocket;

namespace ostrel::sandbox {

class RegionEndpoints : public QObject {
    Q_OBJECT
public:
    explicit RegionEndpoints(QObject *parent = nullptr);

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

    QHash<QString, Endpoint> m_endpoints;
};

} // namespace ostrel::sandbox
