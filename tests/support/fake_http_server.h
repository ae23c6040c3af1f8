#pragma once
// A small HTTP/1.1 server on 127.0.0.1 for tests. It records every request (method, path, query, headers
// in arrival order, body) and answers from routes the test scripts per method and path. A request that no
// route matches is recorded as unexpected and answered 404, so a test can assert nothing strayed. A client
// that opens a TLS handshake is turned away at once (the connection is counted, no request is recorded).
//
//     FakeHttpServer server;                                        // listening on a free port
//     server.on("POST", "/account/login", HttpResponse::json(R"({"code":0})"));
//     server.on("POST", "/slow", HttpResponse::json("{}").after(2s));
//     ... point the client at server.url("/") ...
//     QVERIFY(server.waitForRequests(1));
//     QCOMPARE(server.requests()[0].header("Content-Type"), "application/json");
//     QVERIFY(server.unexpectedRequests().isEmpty());

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QTcpServer>
#include <QUrl>
#include <QUrlQuery>
#include <chrono>
#include <functional>
#include <nlohmann/json.hpp>

class QTcpSocket;

namespace ostrel::test {

class ReservedPort;

using HttpHeaders = QList<QPair<QByteArray, QByteArray>>;

struct HttpRequest {
    QByteArray method;
    QByteArray target; // as sent: path and query
    QString path;      // decoded, without the query
    QUrlQuery query;
    HttpHeaders headers; // in arrival order, names as sent, values without the blanks around them
    QByteArray head;     // the request line and header lines exactly as received, each ending in CRLF
    QByteArray body;     // chunked bodies arrive decoded
    int connection = 0;  // which accepted connection carried it, counting from 1

    // The first header of that name, compared without regard to case; empty when absent.
    QByteArray header(QByteArrayView name) const;
    bool hasHeader(QByteArrayView name) const;
    // The body parsed as JSON (member order kept); throws nlohmann::json::parse_error when it is not JSON.
    nlohmann::ordered_json json() const;
};

struct HttpResponse {
    int status = 200;
    QByteArray contentType = "application/json; charset=utf-8"; // no Content-Type header when empty
    QByteArray body;
    HttpHeaders headers;                // extra headers, sent after Content-Type
    std::chrono::milliseconds delay{0}; // real time before the answer is written
    bool dropConnection = false;        // close the connection without answering

    static HttpResponse json(QByteArray body, int status = 200);
    static HttpResponse text(QByteArray body, int status = 200, QByteArray contentType = "text/plain");
    static HttpResponse dropped();
    HttpResponse after(std::chrono::milliseconds wait) const;
};

class FakeHttpServer : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<HttpResponse(const HttpRequest &request)>;

    // Listens on 127.0.0.1 at `port` (0: a free port chosen by the system). Check isListening().
    explicit FakeHttpServer(quint16 port = 0, QObject *parent = nullptr);
    // Listens at a port reserved for the process.
    explicit FakeHttpServer(const ReservedPort &port, QObject *parent = nullptr);
    ~FakeHttpServer() override;

    bool isListening() const { return m_server.isListening(); }
    quint16 port() const { return m_server.serverPort(); }
    // "http://127.0.0.1:<port>" followed by `path`.
    QUrl url(const QString &path = QStringLiteral("/")) const;
    // "127.0.0.1:<port>".
    QString hostAndPort() const;

    // Answers `method` (or "*" for any) on `path` (exact, without the query); a later route for the same
    // method and path replaces the earlier one.
    void on(const QByteArray &method, const QString &path, HttpResponse response);
    void on(const QByteArray &method, const QString &path, Handler handler);
    void clearRoutes() { m_routes.clear(); }

    QList<HttpRequest> requests() const { return m_requests; }
    QList<HttpRequest> requestsTo(const QString &path) const;
    // Requests no route matched (each also appears in requests()).
    QList<HttpRequest> unexpectedRequests() const { return m_unexpected; }
    // Connections accepted so far.
    int connectionCount() const { return m_connectionCount; }
    // Requests received whose answer has not been written yet: an answer held back by its delay counts
    // until its time has come, also when the client has gone meanwhile.
    int unansweredCount() const { return m_unanswered; }
    void clearRequests();

    // Runs the event loop until `count` requests in all have arrived; false on time-out.
    bool waitForRequests(int count, std::chrono::milliseconds timeout = std::chrono::seconds(5));

signals:
    void requestReceived();

private:
    struct Connection;

    void accept();
    void readFrom(QTcpSocket *socket);
    void serve(QTcpSocket *socket, HttpRequest request);
    void answer(QTcpSocket *socket, const HttpResponse &response, bool keepAlive);
    Handler routeFor(const HttpRequest &request) const;

    QTcpServer m_server;
    QHash<QTcpSocket *, Connection *> m_connections;
    QHash<QString, Handler> m_routes; // "METHOD path"
    QList<HttpRequest> m_requests;
    QList<HttpRequest> m_unexpected;
    int m_connectionCount = 0;
    int m_unanswered = 0;
};

} // namespace ostrel::test

Q_DECLARE_METATYPE(ostrel::test::HttpResponse)
