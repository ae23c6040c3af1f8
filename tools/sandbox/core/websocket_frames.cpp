/*
 * Decodes client WebSocket frames as their bytes arrive and encodes server frames. The reader
 * keeps a byte buffer and a small state machine: readHead parses and checks one frame head, then
 * feed streams that frame's payload out in pieces. Each piece is unmasked with a running mask
 * offset, so a payload split across reads still decodes correctly. Data payloads are emitted as
 * they arrive, while control payloads are collected until their frame ends. A Close frame or a
 * protocol error sets m_done, after which nothing more is read.
 */
#include "core/websocket_frames.h"

#include <QCryptographicHash>
#include <cstring>

namespace ostrel::sandbox {

namespace {

bool isControl(WebSocketOpcode opcode) {
    return quint8(opcode) >= 0x8;
}

} // namespace

QByteArray webSocketAccept(const QByteArray &key) {
    // The accept value is the Base64 of SHA-1 over the client key followed by the protocol's fixed
    // GUID.
    return QCryptographicHash::hash(key + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11", QCryptographicHash::Sha1)
        .toBase64();
}

QByteArray serverFrame(WebSocketOpcode opcode, const QByteArray &payload) {
    QByteArray frame;
    frame.reserve(payload.size() + 10);
    // FIN is always set, so each message goes out as one unfragmented frame. The reserve of 10
    // covers the longest head, 2 + 8 bytes.
    frame.append(char(0x80 | quint8(opcode)));
    const quint64 size = quint64(payload.size());
    if (size < 126) {
        frame.append(char(size));
    } else if (size <= 0xFFFF) {
        frame.append(char(126));
        frame.append(char(size >> 8)).append(char(size & 0xFF));
    } else {
        frame.append(char(127));
        for (int shift = 56; shift >= 0; shift -= 8)
            frame.append(char((size >> shift) & 0xFF));
    }
    frame.append(payload);
    return frame;
}

QList<WebSocketEvent> WebSocketFrameReader::feed(const QByteArray &bytes) {
    QList<WebSocketEvent> events;
    if (m_done) return events;
    m_buffer += bytes;
    while (!m_done) {
        if (!m_inFrame && !readHead(events)) break;
        if (m_done) break;
        const qsizetype take = qsizetype(std::min<quint64>(m_remaining, quint64(m_buffer.size())));
        // A frame whose payload is still pending, with nothing buffered, waits for more bytes. A
        // zero-length frame passes through and completes with no Data event.
        if (take == 0 && m_remaining > 0) break;
        QByteArray piece = m_buffer.left(take);
        m_buffer.remove(0, take);
        unmask(piece.data(), piece.size());
        m_remaining -= quint64(take);
        if (!isControl(m_opcode)) {
            if (!piece.isEmpty()) events.append({WebSocketEvent::Kind::Data, piece});
        } else {
            m_control += piece;
        }
        // The frame ends only once its whole payload has been read; Ping and Close events are
        // raised only after that.
        if (m_remaining > 0) break;
        m_inFrame = false;
        if (m_opcode == WebSocketOpcode::Ping) events.append({WebSocketEvent::Kind::Ping, m_control});
        if (m_opcode == WebSocketOpcode::Close) {
            events.append({WebSocketEvent::Kind::Close, {}});
            m_done = true;
        }
        m_control.clear();
    }
    return events;
}

bool WebSocketFrameReader::readHead(QList<WebSocketEvent> &events) {
    if (m_buffer.size() < 2) return false;
    const auto *head = reinterpret_cast<const quint8 *>(m_buffer.constData());
    const bool masked = head[1] & 0x80;
    quint64 length = head[1] & 0x7F;
    qsizetype headSize = 2;
    if (length == 126) headSize += 2;
    if (length == 127) headSize += 8;
    // Unmasked client frames are rejected below, so the mask is always counted and a head is 6, 8
    // or 14 bytes.
    headSize += 4; // the mask
    if (m_buffer.size() < headSize) return false;
    if (length >= 126) {
        const int bytes = length == 126 ? 2 : 8;
        length = 0;
        for (int i = 0; i < bytes; ++i)
            length = length << 8 | head[2 + i];
    }
    const auto opcode = WebSocketOpcode(head[0] & 0x0F);
    const bool badControl = isControl(opcode) && (length > 125 || !(head[0] & 0x80));
    // Rejects unmasked frames, control frames longer than 125 bytes or without FIN, frames over
    // maxFrameBytes and frames with any reserved bit (0x70) set.
    if (!masked || badControl || length > maxFrameBytes || (head[0] & 0x70)) {
        events.append({WebSocketEvent::Kind::ProtocolError, {}});
        m_done = true;
        return false;
    }
    // A continuation carries on the message's kind; only control frames change what is read.
    if (opcode != WebSocketOpcode::Continuation) m_opcode = opcode;
    // A continuation right after a control frame would find the control opcode still in m_opcode,
    // so it is read as Binary data instead.
    if (opcode == WebSocketOpcode::Continuation && isControl(m_opcode)) m_opcode = WebSocketOpcode::Binary;
    std::memcpy(m_mask, head + headSize - 4, 4);
    m_maskOffset = 0;
    m_remaining = length;
    m_inFrame = true;
    m_buffer.remove(0, headSize);
    return true;
}

void WebSocketFrameReader::unmask(char *data, qsizetype size) {
    for (qsizetype i = 0; i < size; ++i)
        data[i] = char(quint8(data[i]) ^ m_mask[(m_maskOffset + quint64(i)) % 4]);
    m_maskOffset += quint64(size);
}

} // namespace ostrel::sandbox
