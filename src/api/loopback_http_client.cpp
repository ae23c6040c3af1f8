/*
 * Sends one HTTP/1.1 POST over a non-blocking socket to an IP address and reads the reply itself.
 * postOnce checks the scheme and address, opens the socket, starts connecting, and sends the
 * request built by requestBytes through sendAll. It then loops: receiveAvailable appends whatever
 * has arrived, and parse decides from all bytes so far whether the reply is complete, failed or
 * still needs more. The coroutine waits for readability until a single deadline that is taken at
 * the start and covers the whole request. parse reads Content-Length, chunked and close-delimited
 * bodies and caps them at maxBody.
 */
#include "api/loopback_http_client.h"

#include "platform/socket_io.h"

#include <QDeadlineTimer>
#include <QHostAddress>
#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <netinet/in.h>
#include <optional>
#include <sys/socket.h>
#include <unistd.h>

namespace ostrel {

namespace {

QByteArray requestBytes(const QUrl &url, const LoopbackRequest &request) {
    QByteArray head = "POST " + url.path(QUrl::FullyEncoded).toLatin1();
    if (url.hasQuery()) head += '?' + url.query(QUrl::FullyEncoded).toLatin1();
    head += " HTTP/1.1\r\nHost: " + url.authority(QUrl::FullyEncoded).toLatin1() + "\r\n";
    if (!request.contentType.isEmpty()) head += "Content-Type: " + request.contentType + "\r\n";
    if (!request.accept.isEmpty()) head += "Accept: " + request.accept + "\r\n";
    // "Connection: close" makes the server close after its reply, which ends a body sent without a
    // length.
    head += "Content-Length: " + QByteArray::number(request.body.size()) + "\r\nConnection: close\r\n\r\n";
    return head + request.body;
}

LoopbackReply failure(LoopbackReply::Outcome outcome, QString error = {}) {
    LoopbackReply reply;
    reply.outcome = outcome;
    reply.error = std::move(error);
    return reply;
}

LoopbackReply answered(int status, QByteArray body) {
    LoopbackReply reply;
    reply.outcome = LoopbackReply::Outcome::Answered;
    reply.status = status;
    reply.body = std::move(body);
    return reply;
}

LoopbackReply closedEarly() {
    return failure(LoopbackReply::Outcome::Failed,
                   QStringLiteral("the connection closed before the reply ended"));
}

// What the bytes received so far make of the reply: a complete reply, a failure, or none while more is due.
using Parsed = std::optional<LoopbackReply>;
// The value parse returns while the reply is incomplete.
constexpr std::nullopt_t needsMore = std::nullopt;

// A chunked body: complete once its last (empty) chunk and the blank line after any trailer have arrived.
Parsed parseChunked(const QByteArray &bytes, int status, qint64 maxBody) {
    QByteArray body;
    qsizetype at = 0;
    while (true) {
        const qsizetype lineEnd = bytes.indexOf("\r\n", at);
        if (lineEnd < 0) return needsMore;
        bool isNumber = false;
        const QByteArray sizeField = bytes.sliced(at, lineEnd - at);
        // Chunk extensions after ';' are dropped and the size is read as hexadecimal, so "1a;x=y"
        // means 26 bytes.
        const qint64 size = sizeField.split(';').first().trimmed().toLongLong(&isNumber, 16);
        if (!isNumber || size < 0)
            return failure(LoopbackReply::Outcome::Failed, QStringLiteral("a malformed chunked body"));
        // Written as a subtraction so that a huge declared size cannot overflow the sum before the
        // comparison.
        if (size > maxBody - body.size()) return failure(LoopbackReply::Outcome::TooLarge);
        at = lineEnd + 2;
        if (size == 0) {
            // The blank line after the last chunk's line, or after its trailer fields.
            if (bytes.indexOf("\r\n\r\n", at - 2) >= 0) return answered(status, body);
            return needsMore;
        }
        // The chunk's data and the two bytes after it must all be present.
        if (bytes.size() < at + size + 2) return needsMore;
        body += bytes.sliced(at, size);
        at += size + 2;
    }
}

// Header lines are split on '\n', and the '\r' is removed by trimming; a later Content-Length or
// Transfer-Encoding line overrides an earlier one.
std::optional<qint64> contentLength(const QByteArray &headerLines, bool &chunked) {
    std::optional<qint64> length;
    for (const QByteArray &line : headerLines.split('\n')) {
        const qsizetype colon = line.indexOf(':');
        if (colon < 0) continue;
        const QByteArray name = line.first(colon).trimmed().toLower();
        const QByteArray value = line.sliced(colon + 1).trimmed().toLower();
        if (name == "content-length") {
            bool isNumber = false;
            length = value.toLongLong(&isNumber);
            // -1 marks an unreadable length, and parse turns it into a failure.
            if (!isNumber) length = -1; // read as malformed
        }
        if (name == "transfer-encoding") chunked = value.contains("chunked");
    }
    return length;
}

std::optional<int> statusOf(const QByteArray &statusLine) {
    // "HTTP/1.1 200 OK"
    if (!statusLine.startsWith("HTTP/1.") || statusLine.size() < 12 || statusLine[8] != ' ')
        return std::nullopt;
    bool isNumber = false;
    const int status = statusLine.sliced(9, 3).toInt(&isNumber);
    return isNumber && status >= 100 ? std::optional(status) : std::nullopt;
}

// `closed`: the server has closed the connection, so a body without a length ends here.
Parsed parse(const QByteArray &bytes, bool closed, qint64 maxBody) {
    const qsizetype headEnd = bytes.indexOf("\r\n\r\n");
    if (headEnd < 0) {
        // An unfinished head longer than the cap is refused, so an endless header cannot make the
        // buffer grow without limit.
        if (bytes.size() > maxBody) return failure(LoopbackReply::Outcome::TooLarge);
        if (!closed) return needsMore;
        return closedEarly();
    }
    const QByteArray head = bytes.first(headEnd);
    const qsizetype statusEnd = head.indexOf("\r\n");
    const std::optional<int> status = statusOf(statusEnd < 0 ? head : head.first(statusEnd));
    if (!status) return failure(LoopbackReply::Outcome::Failed, QStringLiteral("not an HTTP reply"));
    bool chunked = false;
    const std::optional<qint64> length =
        contentLength(statusEnd < 0 ? QByteArray() : head.sliced(statusEnd + 2), chunked);
    const QByteArray body = bytes.sliced(headEnd + 4);
    if (chunked) {
        const Parsed parsed = parseChunked(body, *status, maxBody);
        // A chunked body still incomplete when the connection closes is a failure, not a short
        // answer.
        if (!parsed && closed) return closedEarly();
        return parsed;
    }
    if (length && *length < 0)
        return failure(LoopbackReply::Outcome::Failed, QStringLiteral("a malformed length"));
    // A declared length is checked before its bytes arrive, so an oversized reply fails at once;
    // without a length, the bytes received so far are checked.
    if (length.value_or(body.size()) > maxBody) return failure(LoopbackReply::Outcome::TooLarge);
    // Bytes past the declared length are dropped.
    if (length && body.size() >= *length) return answered(*status, body.first(*length));
    if (!closed) return needsMore;
    if (length) return closedEarly();
    // With no length and no chunking, the body ends where the server closed the connection.
    return answered(*status, body);
}

LoopbackReply systemFailure(int error) {
    return failure(LoopbackReply::Outcome::Failed, QString::fromLocal8Bit(std::strerror(error)));
}

// How a step that may wait ended: none when it is done, or the reply that ends the request.
using Step = std::optional<LoopbackReply>;
constexpr std::nullopt_t done = std::nullopt;

sockaddr_storage socketAddress(const QHostAddress &address, quint16 port, socklen_t &size) {
    sockaddr_storage storage = {};
    // Ports and IPv4 addresses go into the structure in network byte order.
    if (address.protocol() == QAbstractSocket::IPv6Protocol) {
        auto &in6 = reinterpret_cast<sockaddr_in6 &>(storage);
        in6.sin6_family = AF_INET6;
        in6.sin6_port = htons(port);
        const Q_IPV6ADDR bytes = address.toIPv6Address();
        std::memcpy(&in6.sin6_addr, &bytes, sizeof bytes);
        size = sizeof in6;
    } else {
        auto &in = reinterpret_cast<sockaddr_in &>(storage);
        in.sin_family = AF_INET;
        in.sin_port = htons(port);
        in.sin_addr.s_addr = htonl(address.toIPv4Address());
        size = sizeof in;
    }
    return storage;
}

// Starts connecting; the connection is ready for sending once a send stops answering that it is not.
Step startConnecting(const OwnedSocket &connection, const QHostAddress &address, quint16 port) {
    socklen_t size = 0;
    const sockaddr_storage storage = socketAddress(address, port, size);
    if (::connect(connection.fd(), reinterpret_cast<const sockaddr *>(&storage), size) == 0) return done;
    // On a non-blocking socket EINPROGRESS is the normal answer, and the send that follows waits
    // for the connection.
    if (errno == EINPROGRESS) return done;
    return systemFailure(errno);
}

// The address `url` names: an IP address, or "localhost" for 127.0.0.1 (no name is looked up).
QHostAddress addressOf(const QUrl &url) {
    // "localhost" is the only name accepted; any other name gives a null address, which postOnce
    // rejects.
    if (url.host().compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return QHostAddress::LocalHost;
    return QHostAddress(url.host());
}

} // namespace

QCoro::Task<LoopbackReply> postOnce(QUrl url, LoopbackRequest request, std::chrono::milliseconds timeout,
                                    qint64 maxBody) {
    // Taken once, so connecting, sending and receiving all share a single time limit.
    const QDeadlineTimer deadline(timeout);
    if (url.scheme() != QLatin1String("http"))
        co_return failure(LoopbackReply::Outcome::Failed, QStringLiteral("only plain http is spoken here"));
    const QHostAddress address = addressOf(url);
    if (address.isNull())
        co_return failure(LoopbackReply::Outcome::Failed,
                          QStringLiteral("not an address: %1").arg(url.host()));
    // Non-blocking, so no call stalls the event loop; close-on-exec, so a process started later
    // does not inherit the socket.
    const OwnedSocket connection(
        ::socket(address.protocol() == QAbstractSocket::IPv6Protocol ? AF_INET6 : AF_INET,
                 SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    if (connection.fd() < 0) co_return systemFailure(errno);
    // A URL without a port uses 80.
    if (Step failed = startConnecting(connection, address, quint16(url.port(80)))) co_return *failed;
    // On loopback the connection is usually made before `connect` returns, and the request sent at once.
    const int sendError = co_await sendAll(connection, requestBytes(url, request), deadline);
    // sendAll reports an expired deadline as ETIMEDOUT.
    if (sendError == ETIMEDOUT) co_return failure(LoopbackReply::Outcome::TimedOut);
    if (sendError != 0) co_return systemFailure(sendError);
    QByteArray received;
    while (true) {
        // A false from receiveAvailable is taken as the server having closed the connection.
        const bool closed = !receiveAvailable(connection, received);
        const Parsed parsed = parse(received, closed, maxBody);
        if (parsed) co_return *parsed;
        // Checked after parsing, so a reply that completed just as the deadline passed is still
        // returned.
        if (deadline.hasExpired()) co_return failure(LoopbackReply::Outcome::TimedOut);
        const bool readable = co_await connection.ready(QSocketNotifier::Read, deadline);
        // ready answers false when the deadline passes before anything arrives.
        if (!readable) co_return failure(LoopbackReply::Outcome::TimedOut);
    }
}

} // namespace ostrel
