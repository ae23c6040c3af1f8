/*
 * Carries one client connection through a series of stages. Upgrade reads the HTTP opening
 * handshake. Socks passes decoded WebSocket data messages to the SOCKS5 handshake. Connecting
 * buffers client bytes while the destination socket connects, and Relaying copies bytes both ways.
 * Draining and Lingering flush the destination's last bytes and then wait for the client to close.
 * Backpressure works by capping both read buffers at highWater and pausing each direction while
 * the other socket's write queue is above it; the bytesWritten signal on each side restarts the
 * matching pump. Disconnect handlers on both sockets decide when the object deletes itself.
 */
#include "core/region_tunnel.h"

#include "core/sandbox_log.h"

#include <QTcpSocket>
#include <QTimer>

namespace ostrel::sandbox {

namespace {

// Neither side holds more than this of the other's bytes: reading waits while it is reached, and each
// socket's own buffer stops there, so the kernel slows the sender down.
constexpr qint64 highWater = 1 << 20;
// A quarter of highWater. Each destination read therefore becomes one binary frame of at most 256
// KiB, and each client read passes at most that much to the frame reader.
constexpr qint64 readChunk = 256 * 1024;
// If the handshake grows past 8 KiB without its blank line, the connection is closed.
constexpr qsizetype maxHeadBytes = 8 * 1024;
// How long the client may take to close the WebSocket after the destination has gone.
constexpr std::chrono::milliseconds lingerAfterDestination{5000};

// A header name is compared after trimming and lowering, so `name` must be passed in lower case.
// The first matching line wins. Lines with no colon, or starting with one, are skipped, and a
// missing header gives an empty value.
QByteArray headerValue(const QList<QByteArray> &lines, const QByteArray &name) {
    for (const QByteArray &line : lines) {
        const qsizetype colon = line.indexOf(':');
        if (colon > 0 && line.left(colon).trimmed().toLower() == name) return line.mid(colon + 1).trimmed();
    }
    return {};
}

} // namespace

RegionTunnel::RegionTunnel(QTcpSocket *client, Settings settings, QObject *parent)
    : QObject(parent), m_settings(std::move(settings)), m_client(client), m_socks(m_settings.check) {
    // Reparenting makes the client socket die with the tunnel. The buffer cap makes the kernel
    // slow the client down once Qt holds highWater of its bytes.
    m_client->setParent(this);
    m_client->setReadBufferSize(highWater);
    connect(m_client, &QTcpSocket::readyRead, this, &RegionTunnel::onClientData);
    connect(m_client, &QTcpSocket::bytesWritten, this, &RegionTunnel::pumpDestinationToClient);
    connect(m_client, &QTcpSocket::disconnected, this, [this] {
        // Closing is set first, so neither onClientData nor the pumps act on a tunnel that is
        // going away.
        m_stage = Stage::Closing;
        // A connected destination gets what it still has to take first; the tunnel goes once it closed.
        if (m_destination && m_destination->state() == QAbstractSocket::ConnectedState)
            m_destination->disconnectFromHost();
        else
            deleteLater();
    });
}

void RegionTunnel::onClientData() {
    if (m_stage == Stage::Upgrade)
        readUpgrade();
    else if (m_stage != Stage::Closing)
        readFrames();
}

void RegionTunnel::readUpgrade() {
    m_head += m_client->readAll();
    // Lines are split on '\n' only. The '\r' left at the end of each line is removed by the
    // trimmed calls, both on the request line and inside headerValue.
    const qsizetype end = m_head.indexOf("\r\n\r\n");
    if (end < 0) {
        // While the blank line is missing, the bytes wait in m_head for the next readyRead, up to
        // the size limit.
        if (m_head.size() > maxHeadBytes) close();
        return;
    }
    const QList<QByteArray> lines = m_head.left(end).split('\n');
    const QList<QByteArray> requestLine = lines.first().trimmed().split(' ');
    const QByteArray key = headerValue(lines, "sec-websocket-key");
    const bool upgrade = headerValue(lines, "upgrade").toLower() == "websocket";
    // The path must match exactly, query string included. A request that is not a GET with three
    // parts, an upgrade to websocket and a key is answered with 404.
    if (requestLine.size() != 3 || requestLine[0] != "GET" || !upgrade || key.isEmpty() ||
        QString::fromUtf8(requestLine[1]) != m_settings.path) {
        qCInfo(lcSandbox).noquote() << "region" << m_settings.region
                                    << "refused a request that is no WebSocket on" << m_settings.path;
        m_client->write("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        close();
        return;
    }
    m_client->write("HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                    "Sec-WebSocket-Accept: " +
                    webSocketAccept(key) + "\r\n\r\n");
    m_stage = Stage::Socks;
    const QByteArray rest = m_head.mid(end + 4);
    m_head.clear();
    // Bytes that arrived behind the handshake in the same read are already WebSocket frames. They
    // are fed first, and then anything still waiting in the socket is read.
    handleFrames(m_frames.feed(rest));
    readFrames();
}

void RegionTunnel::readFrames() {
    while (m_client->bytesAvailable() > 0 && m_stage != Stage::Closing) {
        // The rest stays in the client's read buffer. The destination's bytesWritten calls
        // readFrames again once its queue has shrunk.
        if (m_destination && m_destination->bytesToWrite() > highWater) return; // resumes on bytesWritten
        handleFrames(m_frames.feed(m_client->read(readChunk)));
    }
}

void RegionTunnel::handleFrames(const QList<WebSocketEvent> &events) {
    for (const WebSocketEvent &event : events) {
        switch (event.kind) {
        case WebSocketEvent::Kind::Data:
            // Data in any other stage, such as Draining or Lingering, is dropped.
            if (m_stage == Stage::Socks)
                handleSocks(event.payload);
            else if (m_stage == Stage::Connecting)
                m_toDestination += event.payload;
            else if (m_stage == Stage::Relaying)
                m_destination->write(event.payload);
            break;
        case WebSocketEvent::Kind::Ping:
            m_client->write(serverFrame(WebSocketOpcode::Pong, event.payload));
            break;
        // The return skips the events left in the same batch, so nothing is handled after close.
        case WebSocketEvent::Kind::Close:
        case WebSocketEvent::Kind::ProtocolError:
            close();
            return;
        }
    }
}

void RegionTunnel::handleSocks(const QByteArray &bytes) {
    const Socks5Handshake::Outcome outcome = m_socks.feed(bytes);
    // A reply is written even when the handshake refuses, so the client gets the SOCKS answer
    // before the close frame.
    if (!outcome.reply.isEmpty()) m_client->write(serverFrame(WebSocketOpcode::Binary, outcome.reply));
    if (outcome.refused) {
        qCInfo(lcSandbox).noquote() << "region" << m_settings.region << "refused"
                                    << (m_socks.userName().isEmpty()
                                            ? QStringLiteral("a client: wrong user name or proxy token")
                                            : m_socks.userName() + ": no such destination here");
        close();
        return;
    }
    if (outcome.destination) connectTo(*outcome.destination);
}

void RegionTunnel::connectTo(const Socks5Handshake::Destination &destination) {
    m_stage = Stage::Connecting;
    m_target = QStringLiteral("%1:%2").arg(destination.asAsked).arg(destination.port);
    // Bytes the client sent after the CONNECT request are taken from the handshake, so they reach
    // the destination ahead of later messages.
    m_toDestination = m_socks.takeRemainder();
    m_destination = new QTcpSocket(this);
    m_destination->setReadBufferSize(highWater);
    connect(m_destination, &QTcpSocket::connected, this, &RegionTunnel::onDestinationConnected);
    connect(m_destination, &QTcpSocket::readyRead, this, &RegionTunnel::pumpDestinationToClient);
    connect(m_destination, &QTcpSocket::bytesWritten, this, &RegionTunnel::readFrames);
    connect(m_destination, &QTcpSocket::errorOccurred, this, [this] {
        // Once connected, failures are handled by the disconnected handler instead. 0x05 is the
        // SOCKS5 reply code for a refused connection.
        if (m_stage != Stage::Connecting) return;
        m_client->write(serverFrame(WebSocketOpcode::Binary, Socks5Handshake::connectReply(0x05)));
        close();
    });
    connect(m_destination, &QTcpSocket::disconnected, this, [this] {
        if (m_stage == Stage::Closing) {
            // When the client is already gone as well, nothing else would delete the tunnel, so it
            // is deleted here.
            if (m_client->state() == QAbstractSocket::UnconnectedState) deleteLater();
            return;
        }
        // What the destination sent last still goes to the client, then the client may close first.
        m_stage = Stage::Draining;
        pumpDestinationToClient();
    });
    m_destination->connectToHost(destination.address, destination.port);
}

void RegionTunnel::onDestinationConnected() {
    qCInfo(lcSandbox).noquote() << "region" << m_settings.region << "carries" << m_socks.userName() << "to"
                                << m_target;
    m_stage = Stage::Relaying;
    // The success reply goes out before any relayed byte. The buffered client bytes follow in
    // arrival order, and then readFrames picks up whatever was held back while connecting.
    m_client->write(serverFrame(WebSocketOpcode::Binary, Socks5Handshake::connectReply(0x00)));
    m_destination->write(std::exchange(m_toDestination, {}));
    readFrames();
}

void RegionTunnel::pumpDestinationToClient() {
    if (!m_destination || (m_stage != Stage::Relaying && m_stage != Stage::Draining)) return;
    // Stops while the client's write queue is at highWater. The client's bytesWritten signal
    // resumes the loop.
    while (m_destination->bytesAvailable() > 0 && m_client->bytesToWrite() < highWater)
        m_client->write(serverFrame(WebSocketOpcode::Binary, m_destination->read(readChunk)));
    // The linger timer starts only once the destination has nothing left to read. If the client
    // disconnects first, its handler deletes the tunnel, and the timer goes with it.
    if (m_stage == Stage::Draining && m_destination->bytesAvailable() == 0) linger();
}

void RegionTunnel::linger() {
    m_stage = Stage::Lingering;
    QTimer::singleShot(lingerAfterDestination, this, &RegionTunnel::close);
}

void RegionTunnel::close() {
    // Repeated calls do nothing.
    if (m_stage == Stage::Closing) return;
    // Before the upgrade has finished there is no WebSocket, so no close frame is sent. The 404
    // written just before still reaches the client, because disconnectFromHost waits for pending
    // writes.
    const bool webSocketOpen = m_stage != Stage::Upgrade;
    m_stage = Stage::Closing;
    if (webSocketOpen && m_client->state() == QAbstractSocket::ConnectedState)
        m_client->write(serverFrame(WebSocketOpcode::Close, {}));
    m_client->disconnectFromHost();
}

} // namespace ostrel::sandbox
