/*
 * Tests the fake HTTP server the other tests use as a collector. Covered: scripted routes answered
 * by fixed or computed responses; recording of method, path, query, ordered headers and body; a
 * 404 for unrouted requests, which are kept as unexpected; delayed and dropped answers; and raw
 * HTTP/1.1 parsing of chunked bodies and several requests on one kept-alive connection. Clients
 * run on the server's thread, so every wait uses `QTRY_VERIFY` or `qWait` to keep the event loop
 * turning.
 */
#include "support/fake_http_server.h"
#include "support/test_main.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTcpSocket>

using namespace ostrel::test;
using namespace std::chrono_literals;

namespace {

// Sends raw bytes and returns everything the server wrote until it closed the connection. The event loop
// keeps running meanwhile, since the server lives on this thread.
QByteArray exchange(quint16 port, const QByteArray &raw) {
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    QByteArray answer;
    QObject::connect(&socket, &QTcpSocket::readyRead, [&] { answer += socket.readAll(); });
    // The bytes are written only once the socket has connected; writing earlier would find no
    // connection.
    QObject::connect(&socket, &QTcpSocket::connected, [&] { socket.write(raw); });
    QDeadlineTimer deadline(5000);
    // Waits until the server closes the connection or 5 s pass; on timeout, whatever has arrived
    // so far is returned.
    while (socket.state() != QAbstractSocket::UnconnectedState && !deadline.hasExpired())
        QTest::qWait(5);
    return answer;
}

} // namespace

class TestFakeHttpServer : public QObject {
    Q_OBJECT

private slots:
    void recordsRequestsAndAnswersFromTheScript() {
        FakeHttpServer server;
        QVERIFY(server.isListening());
        server.on("POST", "/account/login",
                  [](const HttpRequest &request) { return HttpResponse::json(request.body, 201); });
        QNetworkAccessManager network;
        QNetworkRequest request(server.url("/account/login?lang=en"));
        request.setRawHeader("X-First", "1");
        request.setRawHeader("Content-Type", "application/json");
        request.setRawHeader("X-Last", "2");
        QNetworkReply *reply = network.post(request, R"({"b":1,"a":2})");
        QTRY_VERIFY(reply->isFinished());

        QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 201);
        QCOMPARE(reply->readAll(), R"({"b":1,"a":2})");
        const HttpRequest recorded = server.requests().value(0);
        QCOMPARE(recorded.method, "POST");
        QCOMPARE(recorded.path, "/account/login");
        QCOMPARE(recorded.query.queryItemValue("lang"), "en");
        // Header lookup ignores case; the header was sent as "Content-Type".
        QCOMPARE(recorded.header("content-type"), "application/json");
        // The body keeps its sent order, "b" before "a", which alphabetical ordering would
        // reverse.
        QCOMPARE(recorded.json().begin().key(), "b"); // member order kept
        QStringList names;
        for (const auto &header : recorded.headers)
            names << header.first;
        QVERIFY(names.indexOf("X-First") < names.indexOf("X-Last"));
        QVERIFY(server.unexpectedRequests().isEmpty());
        reply->deleteLater();
    }

    void anUnknownPathIsAnsweredNotFoundAndKept() {
        FakeHttpServer server;
        QNetworkAccessManager network;
        QNetworkReply *reply = network.get(QNetworkRequest(server.url("/nowhere")));
        QTRY_VERIFY(reply->isFinished());
        QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 404);
        // The unrouted GET is answered 404 and also kept for inspection.
        QCOMPARE(server.unexpectedRequests().size(), 1);
        QCOMPARE(server.unexpectedRequests()[0].path, "/nowhere");
        reply->deleteLater();
    }

    void delaysAndDropsAnswers() {
        FakeHttpServer server;
        // "*" matches any method.
        server.on("*", "/slow", HttpResponse::text("late").after(150ms));
        server.on("POST", "/gone", HttpResponse::dropped());
        QNetworkAccessManager network;
        QElapsedTimer timer;
        timer.start();
        QNetworkReply *slow = network.get(QNetworkRequest(server.url("/slow")));
        QTRY_VERIFY(slow->isFinished());
        // The check allows 10 ms less than the configured 150 ms delay.
        QVERIFY(timer.elapsed() >= 140);
        QCOMPARE(slow->readAll(), "late");

        QNetworkRequest post(server.url("/gone"));
        post.setHeader(QNetworkRequest::ContentTypeHeader, "text/plain");
        QNetworkReply *gone = network.post(post, QByteArray("x"));
        QTRY_VERIFY(gone->isFinished());
        // A dropped answer shows up as a network error rather than an HTTP status.
        QVERIFY(gone->error() != QNetworkReply::NoError);
        slow->deleteLater();
        gone->deleteLater();
    }

    void readsChunkedBodiesAndKeptAliveConnections() {
        FakeHttpServer server;
        server.on("POST", "/a", HttpResponse::text("one"));
        server.on("POST", "/b", HttpResponse::text("two"));
        // The chunk sizes 3 and 2 (the ";ext=1" extension is skipped) give "abcde", and the zero
        // chunk ends the body. The second request on the same socket uses Content-Length 2 and
        // "Connection: close", so the server closes and `exchange` returns.
        const QByteArray answer = exchange(
            server.port(), "POST /a HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n"
                           "3\r\nabc\r\n2;ext=1\r\nde\r\n0\r\n\r\n"
                           "POST /b HTTP/1.1\r\nHost: x\r\nContent-Length: 2\r\nConnection: close\r\n\r\nfg");
        QCOMPARE(server.requests().size(), 2);
        QCOMPARE(server.requests()[0].body, "abcde");
        QCOMPARE(server.requests()[1].body, "fg");
        // Both requests carry the same connection, and only one was ever opened.
        QCOMPARE(server.requests()[1].connection, server.requests()[0].connection);
        QCOMPARE(server.connectionCount(), 1);
        // Each answer's body follows its header block, "two" last.
        QVERIFY(answer.contains("\r\n\r\none") && answer.endsWith("\r\n\r\ntwo"));
    }
};

OSTREL_TEST_MAIN(TestFakeHttpServer)
#include "tst_fake_http_server.moc"
