/*
 * Listens on loopback and gives each accepted socket a Connection that parses HTTP/1.1
 * incrementally as bytes arrive. A complete request goes to `serve`, which records it and picks a
 * handler by "METHOD path" (exact method first, then "*"); an unmatched request is kept as
 * unexpected and gets a 404. The reply is written from a timer after the response's delay. With
 * keep-alive the connection is reset and parses any request already buffered behind it; otherwise
 * it is closed. A connection's first bytes forming a TLS handshake abort it.
 */
#include "support/fake_http_server.h"

#include "support/tcp_ports.h"

#include <QDeadlineTimer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>
#include <optional>

namespace ostrel::test {

namespace {

// Any status not listed gets the generic phrase "Status".
QByteArray reasonPhrase(int status) {
    switch (status) {
    case 200:
        return "OK";
    case 201:
        return "Created";
    case 204:
        return "No Content";
    case 301:
        return "Moved Permanently";
    case 302:
        return "Found";
    case 400:
        return "Bad Request";
    case 401:
        return "Unauthorized";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 405:
        return "Method Not Allowed";
    case 500:
        return "Internal Server Error";
    case 502:
        return "Bad Gateway";
    case 503:
        return "Service Unavailable";
    default:
        return "Status";
    }
}

// Removes and returns one line ending in CRLF from the front of `buffer`, or nothing when incomplete.
std::optional<QByteArray> takeLine(QByteArray &buffer) {
    const qsizetype end = buffer.indexOf("\r\n");
    if (end < 0) return std::nullopt;
    QByteArray line = buffer.left(end);
    buffer.remove(0, end + 2);
    return line;
}

// The first byte of every TLS connection: a handshake record.
constexpr char tlsHandshakeRecord = 0x16;

} // namespace

// A linear scan that returns the first match, so a repeated header yields its earliest value.
QByteArray HttpRequest::header(QByteArrayView name) const {
    for (const auto &[key, value] : headers)
        if (key.compare(name, Qt::CaseInsensitive) == 0) return value;
    return {};
}

bool HttpRequest::hasHeader(QByteArrayView name) const {
    for (const auto &entry : headers)
        if (entry.first.compare(name, Qt::CaseInsensitive) == 0) return true;
    return false;
}

nlohmann::ordered_json HttpRequest::json() const {
    return nlohmann::ordered_json::parse(body.toStdString());
}

// Keeps the default JSON content type and sets only status and body.
HttpResponse HttpResponse::json(QByteArray body, int status) {
    HttpResponse response;
    response.status = status;
    response.body = std::move(body);
    return response;
}

HttpResponse HttpResponse::text(QByteArray body, int status, QByteArray contentType) {
    HttpResponse response;
    response.status = status;
    response.body = std::move(body);
    response.contentType = std::move(contentType);
    return response;
}

HttpResponse HttpResponse::dropped() {
    HttpResponse response;
    response.dropConnection = true;
    return response;
}

// Returns a copy, leaving the original undelayed.
HttpResponse HttpResponse::after(std::chrono::milliseconds wait) const {
    HttpResponse delayed = *this;
    delayed.delay = wait;
    return delayed;
}

// What is known about one connection while its current request is being read.
struct FakeHttpServer::Connection {
    // Waiting means a whole request is parsed and awaits its answer; `answer` sets RequestLine
    // again.
    enum class Stage { RequestLine, Headers, Body, ChunkSize, ChunkData, Trailers, Waiting };

    int number = 0;
    QByteArray buffer;
    Stage stage = Stage::RequestLine;
    HttpRequest request;
    qsizetype remaining = 0; // body or chunk bytes still to read

    // Nothing has been read on this connection yet.
    bool isFresh() const {
        // Used so that only a connection's very first bytes are checked for TLS.
        return buffer.isEmpty() && stage == Stage::RequestLine && request.method.isEmpty();
    }

    // Reads as much of the current request as the buffer holds; true when it is complete.
    bool parse() {
        // Each stage either returns false for lack of bytes, or breaks to loop on with the next
        // stage.
        while (true) {
            switch (stage) {
            case Stage::RequestLine: {
                const auto line = takeLine(buffer);
                if (!line) return false;
                if (line->isEmpty()) continue; // tolerated between requests
                const QList<QByteArray> parts = line->split(' ');
                request = HttpRequest{};
                request.connection = number;
                request.head = *line + "\r\n";
                request.method = parts.value(0);
                request.target = parts.value(1);
                // The target is only path and query, so a placeholder scheme and host make it
                // parse as a URL.
                const QUrl url = QUrl::fromEncoded("http://fake" + request.target);
                request.path = url.path();
                request.query = QUrlQuery(url);
                stage = Stage::Headers;
                break;
            }
            case Stage::Headers: {
                const auto line = takeLine(buffer);
                if (!line) return false;
                request.head += *line + "\r\n";
                if (!line->isEmpty()) {
                    const qsizetype colon = line->indexOf(':');
                    request.headers.append({line->left(colon).trimmed(), line->mid(colon + 1).trimmed()});
                    break;
                }
                // Chunked encoding is checked first, so any Content-Length beside it is ignored.
                if (request.header("Transfer-Encoding").toLower().contains("chunked")) {
                    stage = Stage::ChunkSize;
                    break;
                }
                // A missing or non-numeric Content-Length gives 0, so the body is empty and the
                // request completes at once.
                remaining = request.header("Content-Length").toLongLong();
                stage = Stage::Body;
                break;
            }
            case Stage::Body: {
                const qsizetype take = qMin(remaining, buffer.size());
                request.body += buffer.left(take);
                buffer.remove(0, take);
                remaining -= take;
                if (remaining > 0) return false;
                stage = Stage::Waiting;
                return true;
            }
            case Stage::ChunkSize: {
                const auto line = takeLine(buffer);
                if (!line) return false;
                // The size is hex and chunk extensions after ';' are dropped: "1a;x=y" gives 26
                // bytes.
                remaining = line->split(';').value(0).trimmed().toLongLong(nullptr, 16);
                // A zero-size chunk ends the body; trailer lines follow.
                stage = remaining > 0 ? Stage::ChunkData : Stage::Trailers;
                break;
            }
            case Stage::ChunkData: {
                // Waits until the chunk and its closing CRLF are both buffered.
                if (buffer.size() < remaining + 2) return false;
                request.body += buffer.left(remaining);
                buffer.remove(0, remaining + 2); // the chunk and its CRLF
                stage = Stage::ChunkSize;
                break;
            }
            case Stage::Trailers: {
                const auto line = takeLine(buffer);
                if (!line) return false;
                // Trailer lines are skipped, not recorded; the blank line completes the request.
                if (!line->isEmpty()) break;
                stage = Stage::Waiting;
                return true;
            }
            // Bytes of a pipelined next request stay in the buffer until the current one is
            // answered.
            case Stage::Waiting:
                return false;
            }
        }
    }
};

FakeHttpServer::FakeHttpServer(quint16 port, QObject *parent) : QObject(parent) {
    connect(&m_server, &QTcpServer::newConnection, this, &FakeHttpServer::accept);
    if (!m_server.listen(QHostAddress::LocalHost, port))
        qWarning("FakeHttpServer cannot listen on port %u: %s", port, qPrintable(m_server.errorString()));
}

FakeHttpServer::FakeHttpServer(const ReservedPort &port, QObject *parent) : QObject(parent) {
    connect(&m_server, &QTcpServer::newConnection, this, &FakeHttpServer::accept);
    // Adopts the already listening socket handed out by ReservedPort instead of binding again.
    if (!m_server.setSocketDescriptor(port.newListener()))
        qWarning("FakeHttpServer cannot listen on port %u: %s", port.port(),
                 qPrintable(m_server.errorString()));
}

FakeHttpServer::~FakeHttpServer() {
    for (auto it = m_connections.begin(); it != m_connections.end(); ++it) {
        // Signals from sockets still open are cut, so their lambdas cannot reach this object while
        // it is being torn down.
        it.key()->disconnect(this);
        delete it.value();
    }
}

QUrl FakeHttpServer::url(const QString &path) const {
    return QUrl(QStringLiteral("http://%1%2").arg(hostAndPort(), path));
}

QString FakeHttpServer::hostAndPort() const {
    return QStringLiteral("127.0.0.1:%1").arg(port());
}

void FakeHttpServer::on(const QByteArray &method, const QString &path, HttpResponse response) {
    on(method, path, [response](const HttpRequest &) { return response; });
}

void FakeHttpServer::on(const QByteArray &method, const QString &path, Handler handler) {
    // Keyed "METHOD path", for example "POST /login"; inserting the same key replaces the handler.
    m_routes.insert(QString::fromLatin1(method) + QLatin1Char(' ') + path, std::move(handler));
}

QList<HttpRequest> FakeHttpServer::requestsTo(const QString &path) const {
    QList<HttpRequest> matching;
    for (const HttpRequest &request : m_requests)
        if (request.path == path) matching.append(request);
    return matching;
}

// Routes and the connection count stay.
void FakeHttpServer::clearRequests() {
    m_requests.clear();
    m_unexpected.clear();
}

bool FakeHttpServer::waitForRequests(int count, std::chrono::milliseconds timeout) {
    const QDeadlineTimer deadline(timeout);
    // qWait runs the event loop, so requests keep arriving while this polls every 5 ms.
    while (m_requests.size() < count && !deadline.hasExpired())
        QTest::qWait(5);
    return m_requests.size() >= count;
}

void FakeHttpServer::accept() {
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        auto *connection = new Connection;
        // Connections count from 1 and keep their number for every request they carry.
        connection->number = ++m_connectionCount;
        m_connections.insert(socket, connection);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readFrom(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            delete m_connections.take(socket);
            // Deleted later because this runs inside the socket's own signal.
            socket->deleteLater();
        });
    }
}

void FakeHttpServer::readFrom(QTcpSocket *socket) {
    Connection *connection = m_connections.value(socket);
    // Nothing to do for a socket whose connection record is already gone.
    if (!connection) return;
    const QByteArray received = socket->readAll();
    // A TLS handshake on this plain port is turned away at once, so a client's https attempt fails quickly
    // instead of waiting for a server hello that never comes.
    if (connection->isFresh() && received.startsWith(tlsHandshakeRecord)) {
        socket->abort();
        return;
    }
    connection->buffer += received;
    // One request at a time; bytes beyond it stay buffered until `answer` picks them up.
    if (connection->parse()) serve(socket, connection->request);
}

FakeHttpServer::Handler FakeHttpServer::routeFor(const HttpRequest &request) const {
    const QString path = QLatin1Char(' ') + request.path;
    // An exact method wins over a "*" route for the same path.
    if (const Handler exact = m_routes.value(QString::fromLatin1(request.method) + path)) return exact;
    return m_routes.value(QStringLiteral("*") + path);
}

void FakeHttpServer::serve(QTcpSocket *socket, HttpRequest request) {
    m_requests.append(request);
    const Handler handler = routeFor(request);
    HttpResponse response;
    if (handler) {
        response = handler(request);
    } else {
        m_unexpected.append(request);
        response = HttpResponse::text("no route for " + request.method + ' ' + request.target, 404);
    }
    // Keep-alive is assumed unless the client sends "Connection: close".
    const bool keepAlive = request.header("Connection").toLower() != "close";
    emit requestReceived();

    // Counted until the timer fires, whether or not the socket still exists then.
    ++m_unanswered;
    // The QPointer turns null if the socket is deleted during the delay, and the answer is then
    // skipped.
    QPointer<QTcpSocket> target(socket);
    // Even a zero delay defers the answer to the event loop.
    QTimer::singleShot(response.delay, this, [this, target, response, keepAlive] {
        --m_unanswered;
        if (target) answer(target, response, keepAlive);
    });
}

void FakeHttpServer::answer(QTcpSocket *socket, const HttpResponse &response, bool keepAlive) {
    if (response.dropConnection) {
        socket->abort();
        return;
    }
    QByteArray head =
        "HTTP/1.1 " + QByteArray::number(response.status) + ' ' + reasonPhrase(response.status) + "\r\n";
    if (!response.contentType.isEmpty()) head += "Content-Type: " + response.contentType + "\r\n";
    for (const auto &[name, value] : response.headers)
        head += name + ": " + value + "\r\n";
    // Content-Length is always sent, 0 for an empty body, so a keep-alive client knows where the
    // reply ends.
    head += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
    head += keepAlive ? "Connection: keep-alive\r\n\r\n" : "Connection: close\r\n\r\n";
    socket->write(head + response.body);

    if (!keepAlive) {
        // Closes once the written bytes are flushed.
        socket->disconnectFromHost();
        return;
    }
    // Ready for the next request on the same connection, which may already be buffered.
    Connection *connection = m_connections.value(socket);
    if (!connection) return;
    connection->stage = Connection::Stage::RequestLine;
    // A request pipelined behind this one may already be complete in the buffer and is served now.
    if (connection->parse()) serve(socket, connection->request);
}

} // namespace ostrel::test
