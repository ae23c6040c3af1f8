#pragma once
// The server's side of WebSocket framing (RFC 6455) for the regions' nodes: the opening handshake's
// answer, frames from the client (always masked) taken apart as their bytes arrive, and frames to the
// client (never masked).
//
//     WebSocketFrameReader reader;
//     const auto events = reader.feed(socket.readAll());     // data, pings, a close
//     socket.write(serverFrame(WebSocketOpcode::Binary, payload));

#include <QByteArray>
#include <QList>

namespace ostrel::sandbox {

enum class WebSocketOpcode : quint8 {
    Continuation = 0x0,
    Text = 0x1,
    Binary = 0x2,
    Close = 0x8,
    Ping = 0x9,
    Pong = 0xA
};

// The Sec-WebSocket-Accept value for a client's Sec-WebSocket-Key.
QByteArray webSocketAccept(const QByteArray &key);
QByteArray serverFrame(WebSocketOpcode opcode, const QByteArray &payload);

struct WebSocketEvent {
    enum class Kind { Data, Ping, Close, ProtocolError };
    Kind kind;
    QByteArray payload; // Data: message bytes, in order; Ping: what the pong must carry
};

class WebSocketFrameReader {
public:
    // A data frame longer than this ends the connection as a protocol error.
    static constexpr quint64 maxFrameBytes = quint64(1) << 26;

    // Takes the next bytes of the connection; after a close or a protocol error it takes nothing more.
    QList<WebSocketEvent> feed(const QByteArray &bytes);

private:
    // Reads a frame's head from the buffer; false when more bytes are needed.
    bool readHead(QList<WebSocketEvent> &events);
    void unmask(char *data, qsizetype size);

    QByteArray m_buffer;
    bool m_inFrame = false;
    bool m_done = false;
    WebSocketOpcode m_opcode = WebSocketOpcode::Binary;
    quint64 m_remaining = 0;
    quint8 m_mask[4] = {};
    quint64 m_maskOffset = 0;
    QByteArray m_control; // the payload of a control frame, which arrives whole before it counts
};

} // namespace ostrel::sandbox
