/*
 * Tests the one-request POST client for loopback HTTP against a raw TCP server that sends fixed
 * bytes. Each case checks how the client finds the end of the reply, whether it sorts the reply as
 * answered, failed, timed out or too large, and which exact request bytes it wrote. Two more tests
 * cover a body split over two writes and a refused connection that must fail without waiting for
 * the time-out.
 */
#include "api/loopback_http_client.h"
#include "support/task_outcome.h"
#include "support/test_main.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

using namespace ostrel;
using namespace ostrel::test;
using namespace std::chrono_literals;

namespace {

// Answers every connection with the same bytes, once the request's head has arrived, and then closes it
// or keeps it open.
class RawServer final {
public:
    // Received bytes pile up in one buffer shared by all connections, and the answer goes out only
    // once the blank line ending the request head has arrived.
    RawServer(QByteArray answer, bool closes) {
        QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this, answer, closes] {
            QTcpSocket *socket = m_server.nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, answer, closes] {
                m_received += socket->readAll();
                if (!m_received.contains("\r\n\r\n")) return;
                socket->write(answer);
                if (closes) socket->disconnectFromHost();
            });
        });
        // Binds a free loopback port, which url() reads back.
        m_server.listen(QHostAddress::LocalHost);
    }
    QUrl url() const {
        return QUrl(QStringLiteral("http://127.0.0.1:%1/proxy_stats").arg(m_server.serverPort()));
    }
    QByteArray received() const { return m_received; }

private:
    QTcpServer m_server;
    QByteArray m_received;
};

} // namespace

class TestLoopbackHttpClient : public QObject {
    Q_OBJECT

private slots:
    // How the reply's end is found: its length, its last chunk, or the closed connection; and what is no
    // reply at all.
    void replies_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        const int answered = int(LoopbackReply::Outcome::Answered);
        const int failed = int(LoopbackReply::Outcome::Failed);
        const int timedOut = int(LoopbackReply::Outcome::TimedOut);
        const int tooLarge = int(LoopbackReply::Outcome::TooLarge);
        // The server keeps the connection open, so the end can only be found from Content-Length
        // 4.
        QTest::newRow("length, kept open") << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\ntrue")
                                           << false << answered << 200 << QByteArray("true");
        // Content-Length 2 cuts "nothing" down to "no", and the lower-case header name is still
        // honoured.
        QTest::newRow("length, more sent than said")
            << QByteArray("HTTP/1.1 500 Oops\r\ncontent-length: 2\r\n\r\nnothing") << true << answered << 500
            << QByteArray("no");
        // The ";x=y" extension is skipped, chunks of 3 and 2 bytes join as "12345", and the
        // trailer after the zero chunk is read past.
        QTest::newRow("chunked with a trailer")
            << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n"
                          "3;x=y\r\n123\r\n2\r\n45\r\n0\r\nX-Sum: 1\r\n\r\n")
            << false << answered << 200 << QByteArray("12345");
        QTest::newRow("no length, ends with the connection")
            << QByteArray("HTTP/1.0 200 OK\r\n\r\nfalse") << true << answered << 200 << QByteArray("false");
        // Only 4 of the 10 promised bytes arrive before the close, so the reply fails and status
        // and body stay empty.
        QTest::newRow("closed before the length")
            << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\ntrue") << true << failed << 0
            << QByteArray();
        QTest::newRow("closed within a chunk")
            << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n9\r\ntrue") << true << failed
            << 0 << QByteArray();
        QTest::newRow("negative length") << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: -4\r\n\r\ntrue")
                                         << true << failed << 0 << QByteArray();
        QTest::newRow("not HTTP") << QByteArray("SSH-2.0-OpenSSH\r\n\r\n") << true << failed << 0
                                  << QByteArray();
        // The cap passed below is 64 bytes, so a declared length of 65 is refused before any body
        // arrives.
        QTest::newRow("length over the cap") << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 65\r\n\r\n")
                                             << false << tooLarge << 0 << QByteArray();
        // The hex chunk size is far above the 64-byte cap and is refused from its size line alone.
        QTest::newRow("chunk over the cap")
            << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n7fffffffffffffff\r\n")
            << false << tooLarge << 0 << QByteArray();
        // With no blank line ending the head and the connection still open, the 300 ms time-out
        // ends the request.
        QTest::newRow("head never ends")
            << QByteArray("HTTP/1.1 200 OK\r\n") << false << timedOut << 0 << QByteArray();
    }

    void replies() {
        QFETCH(QByteArray, answer);
        QFETCH(bool, closes);
        QFETCH(int, outcome);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        RawServer server(answer, closes);

        // Content type, body and accepted type, then a 300 ms time-out and a 64-byte reply cap.
        const auto reply =
            waitForTask(postOnce(server.url(), {"text/plain", "1080", "application/json"}, 300ms, 64));
        QVERIFY(reply.finished);
        QVERIFY2(int(reply.value->outcome) == outcome, qPrintable(reply.value->error));
        QCOMPARE(reply.value->status, status);
        QCOMPARE(reply.value->body, body);
        // The request must match byte for byte: Host with the port, both types, Content-Length 4
        // for "1080" and Connection: close.
        QCOMPARE(server.received(), QByteArray("POST /proxy_stats HTTP/1.1\r\nHost: 127.0.0.1:") +
                                        QByteArray::number(server.url().port()) +
                                        "\r\nContent-Type: text/plain\r\nAccept: application/json\r\n"
                                        "Content-Length: 4\r\nConnection: close\r\n\r\n1080");
    }

    // A reply larger than one read, whose body arrives in parts while the connection stays open.
    void replyInParts() {
        QTcpServer server;
        server.listen(QHostAddress::LocalHost);
        // 40000 bytes: 30000 are sent with the head and the other 10000 after 50 ms, all under the
        // 65536-byte cap.
        const QByteArray body(40000, 'x');
        QObject::connect(&server, &QTcpServer::newConnection, &server, [&server, body] {
            QTcpSocket *socket = server.nextPendingConnection();
            socket->write("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(body.size()) +
                          "\r\n\r\n" + body.first(30000));
            QTimer::singleShot(50ms, socket, [socket, body] { socket->write(body.sliced(30000)); });
        });
        const QUrl url(QStringLiteral("http://localhost:%1/traffic_stats").arg(server.serverPort()));
        const auto reply = waitForTask(postOnce(url, {}, 2s, 64 * 1024));
        QVERIFY2(reply.value->outcome == LoopbackReply::Outcome::Answered, qPrintable(reply.value->error));
        QCOMPARE(reply.value->body, body);
    }

    void refusedAtOnce() {
        QTcpServer closed;
        closed.listen(QHostAddress::LocalHost);
        const QUrl url(QStringLiteral("http://127.0.0.1:%1/isrunning").arg(closed.serverPort()));
        // Closing right after listening frees the port, so the connection is refused instead of
        // left pending.
        closed.close();
        QElapsedTimer timer;
        timer.start();
        const auto reply = waitForTask(postOnce(url, {}, 5s, 64));
        QCOMPARE(int(reply.value->outcome), int(LoopbackReply::Outcome::Failed));
        // The 5 s time-out leaves a margin: finishing in under 4 s shows the refusal itself ended
        // the request.
        QVERIFY2(timer.elapsed() < 4000, "a refused connection waited for the time-out");
    }
};

OSTREL_TEST_MAIN(TestLoopbackHttpClient)
#include "tst_loopback_http_client.moc"
