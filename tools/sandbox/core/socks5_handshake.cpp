/*
 * Parses the server side of a SOCKS5 handshake from bytes as they arrive. feed appends the bytes
 * to a buffer and runs the stage handlers greeting, authentication and request in turn, until one
 * needs more bytes or the handshake is done or refused. Each handler removes one whole message
 * from the front of the buffer and advances m_stage, so messages the client sends back to back are
 * all handled in one call. Anything sent after the request stays buffered for takeRemainder. A
 * refusal ends the handshake at once with the protocol's failure reply.
 */
#include "core/socks5_handshake.h"

#include <QtEndian>

namespace ostrel::sandbox {

namespace {

constexpr quint8 version = 0x05;
constexpr quint8 userPasswordMethod = 0x02;
constexpr quint8 connectCommand = 0x01;

quint8 at(const QByteArray &bytes, qsizetype index) {
    return quint8(bytes.at(index));
}

Socks5Handshake::Outcome refusal(QByteArray reply) {
    return {std::move(reply), true, std::nullopt};
}

} // namespace

// Replies always use the IPv4 form and are 10 bytes long: version, the code at index 1, a reserved
// zero, address type 1, four address bytes and two port bytes.
QByteArray Socks5Handshake::connectReply(quint8 code) {
    // The bound address is not told: 0.0.0.0 port 0.
    QByteArray reply("\x05\x00\x00\x01\x00\x00\x00\x00\x00\x00", 10);
    reply[1] = char(code);
    return reply;
}

Socks5Handshake::Outcome Socks5Handshake::feed(const QByteArray &bytes) {
    m_buffer += bytes;
    // Replies of successive steps are joined, so a greeting and credentials that arrive together
    // give "05 02" then "01 00" in one Outcome. refused and destination come from the last step
    // run. Once Done, later bytes only pile up in the buffer and the Outcome is empty.
    Outcome all;
    while (m_stage != Stage::Done) {
        std::optional<Outcome> step = m_stage == Stage::Greeting         ? greeting()
                                      : m_stage == Stage::Authentication ? authentication()
                                                                         : request();
        if (!step) break;
        all.reply += step->reply;
        all.refused = step->refused;
        all.destination = step->destination;
        if (step->refused) m_stage = Stage::Done;
    }
    return all;
}

std::optional<Socks5Handshake::Outcome> Socks5Handshake::greeting() {
    if (m_buffer.size() < 2) return std::nullopt;
    // A greeting is version, method count and that many method bytes; for 05 02 00 02 the size is
    // 4 and method 02 is offered. The version is checked before the whole greeting arrives, so a
    // wrong first byte is refused after only two bytes.
    const qsizetype size = 2 + at(m_buffer, 1);
    if (at(m_buffer, 0) != version) return refusal(QByteArray("\x05\xFF", 2));
    if (m_buffer.size() < size) return std::nullopt;
    const bool offersPassword = m_buffer.mid(2, size - 2).contains(char(userPasswordMethod));
    m_buffer.remove(0, size);
    if (!offersPassword) return refusal(QByteArray("\x05\xFF", 2));
    m_stage = Stage::Authentication;
    return Outcome{QByteArray("\x05\x02", 2), false, std::nullopt};
}

std::optional<Socks5Handshake::Outcome> Socks5Handshake::authentication() {
    if (m_buffer.size() < 2) return std::nullopt;
    const qsizetype userSize = at(m_buffer, 1);
    // The message is version, user length, user, password length, password; the password length
    // byte is read only once the user name is fully buffered. For user "ann" and password "pw" it
    // spans 3 + 3 + 2 = 8 bytes.
    if (m_buffer.size() < 3 + userSize) return std::nullopt;
    const qsizetype passwordSize = at(m_buffer, 2 + userSize);
    if (m_buffer.size() < 3 + userSize + passwordSize) return std::nullopt;
    const QString user = QString::fromUtf8(m_buffer.mid(2, userSize));
    const QString password = QString::fromUtf8(m_buffer.mid(3 + userSize, passwordSize));
    // The sub-negotiation version must be 1, and with any other version the credential check is
    // not called. Both failures get the same 01 01 reply.
    const bool accepted = at(m_buffer, 0) == 0x01 && m_check(user, password);
    // The message is removed before a refusal as well as on success.
    m_buffer.remove(0, 3 + userSize + passwordSize);
    if (!accepted) return refusal(QByteArray("\x01\x01", 2));
    m_userName = user;
    m_stage = Stage::Request;
    return Outcome{QByteArray("\x01\x00", 2), false, std::nullopt};
}

std::optional<Socks5Handshake::Outcome> Socks5Handshake::request() {
    if (m_buffer.size() < 5) return std::nullopt;
    const quint8 type = at(m_buffer, 3);
    const qsizetype addressSize = type == 0x01   ? 4
                                  : type == 0x04 ? 16
                                  : type == 0x03 ? 1 + at(m_buffer, 4)
                                                 : -1;
    // A wrong version, or an address type other than 1, 3 or 4, is refused with 08 ("address type
    // not supported" in RFC 1928) before the rest of the request arrives.
    if (at(m_buffer, 0) != version || addressSize < 0) return refusal(connectReply(0x08));
    const qsizetype size = 4 + addressSize + 2;
    if (m_buffer.size() < size) return std::nullopt;
    // Any command but CONNECT gets 07, "command not supported".
    if (at(m_buffer, 1) != connectCommand) return refusal(connectReply(0x07));
    Destination destination;
    const QByteArray address = m_buffer.mid(4, addressSize);
    if (type == 0x03) {
        destination.asAsked = QString::fromUtf8(address.mid(1));
        // A name is kept only in asAsked; the target is always the loopback address, so the name
        // is never resolved.
        destination.address = QHostAddress::LocalHost;
    } else {
        destination.address = type == 0x01
                                  ? QHostAddress(qFromBigEndian<quint32>(address.constData()))
                                  : QHostAddress(reinterpret_cast<const quint8 *>(address.constData()));
        destination.asAsked = destination.address.toString();
    }
    // The port is the last two bytes, big-endian: 01 BB gives 443.
    destination.port = quint16(at(m_buffer, size - 2) << 8 | at(m_buffer, size - 1));
    m_buffer.remove(0, size);
    // Only literal IPv4 and IPv6 addresses can fail here, since names were mapped to loopback
    // above.
    if (!destination.address.isLoopback()) return refusal(connectReply(0x02));
    m_stage = Stage::Done;
    // Success carries no reply bytes; connectReply builds the answer to CONNECT separately.
    return Outcome{{}, false, destination};
}

} // namespace ostrel::sandbox
