#pragma once
// The server's side of a SOCKS5 handshake (RFC 1928) with user name and password (RFC 1929), as a region
// node takes it: the client must authenticate, and may only connect to this machine (a loopback address;
// every name stands for 127.0.0.1, so names never resolve outside the sandbox).
//
//     Socks5Handshake handshake(check);
//     const Socks5Handshake::Outcome outcome = handshake.feed(bytes);
//     socket.write(outcome.reply);
//     if (outcome.destination) connectTo(*outcome.destination);

#include <QByteArray>
#include <QHostAddress>
#include <QString>
#include <functional>
#include <optional>

namespace ostrel::sandbox {

class Socks5Handshake {
public:
    using CredentialCheck = std::function<bool(const QString &userName, const QString &password)>;

    struct Destination {
        QString asAsked; // the name or address as the client gave it
        QHostAddress address;
        quint16 port = 0;
    };

    struct Outcome {
        QByteArray reply;                       // to send to the client now
        bool refused = false;                   // close once the reply is sent
        std::optional<Destination> destination; // the handshake is done: connect there
    };

    explicit Socks5Handshake(CredentialCheck check) : m_check(std::move(check)) {}

    Outcome feed(const QByteArray &bytes);
    // The user name given, once it was accepted.
    QString userName() const { return m_userName; }
    // Bytes the client sent after its request, for the destination.
    QByteArray takeRemainder() { return std::exchange(m_buffer, {}); }

    // The reply to a CONNECT request: 0 succeeded, 5 refused, 2 not allowed.
    static QByteArray connectReply(quint8 code);

private:
    enum class Stage { Greeting, Authentication, Request, Done };

    // Each reads one message from the buffer; none when more bytes are needed.
    std::optional<Outcome> greeting();
    std::optional<Outcome> authentication();
    std::optional<Outcome> request();

    CredentialCheck m_check;
    Stage m_stage = Stage::Greeting;
    QByteArray m_buffer;
    QString m_userName;
};

} // namespace ostrel::sandbox
