#pragma once
// One client of a region's node: the WebSocket opening handshake on the region's path, then SOCKS5 with
// user name and password inside the WebSocket's binary messages, then the bytes of one TCP connection to
// this machine in both directions. Neither side is read faster than the other can take its bytes.
// When the destination has gone, the WebSocket stays open a while for the client to close it first: the
// proxy engine counts a WebSocket that the node closes as a failed connection and drops what it still
// holds for the local program, so a node that closes at once cuts the end off a download that the
// program reads slower than it arrives. The object deletes itself when the client has gone.
//
//     new RegionTunnel(socket, {.region = "us-free", .path = "/tunnel", .check = check}, parent);

#include "core/socks5_handshake.h"
#include "core/websocket_frames.h"

#include <QObject>
#include <QPointer>

class QTcpSocket;

namespace ostrel::sandbox {

class RegionTunnel : public QObject {
    Q_OBJECT
public:
    struct Settings {
        QString region;                         // the region's id name, for the log
        QString path;                           // the WebSocket's path
        Socks5Handshake::CredentialCheck check; // user name and proxy token
    };

    // Takes `client` (connected, or for TLS still shaking hands) over.
    RegionTunnel(QTcpSocket *client, Settings settings, QObject *parent = nullptr);

private:
    enum class Stage { Upgrade, Socks, Connecting, Relaying, Draining, Lingering, Closing };

    void onClientData();
    void readUpgrade();
    void readFrames();
    void handleFrames(const QList<WebSocketEvent> &events);
    void handleSocks(const QByteArray &bytes);
    void connectTo(const Socks5Handshake::Destination &destination);
    void onDestinationConnected();
    void pumpDestinationToClient();
    void linger();
    void close();

    Settings m_settings;
    Stage m_stage = Stage::Upgrade;
    QTcpSocket *m_client;
    QPointer<QTcpSocket> m_destination;
    QByteArray m_head;          // the opening handshake as it arrives
    QByteArray m_toDestination; // bytes from the client held until the destination is connected
    WebSocketFrameReader m_frames;
    Socks5Handshake m_socks;
    QString m_target;
};

} // namespace ostrel::sandbox
