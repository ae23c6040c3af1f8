// The background service's answers, as the client reads them: every path of its loopback interface is
// asked, over a real connection, of a stand-in that answers with the input. An input that starts with
// "HTTP/" is sent as the whole reply (status line, header fields, body: chunked, cut short, ...); any other
// input is the body of a plain "200 OK" reply with its length.

#include "api/desktop_api_service.h"
#include "core/http_request_reader.h"
#include "fuzz_support.h"

#include <QCoroTask>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

namespace {

using namespace ostrel;

QByteArray reply;

// Answers every request with `reply`, once the request has arrived, and closes the connection.
QTcpServer &standIn() {
    static QTcpServer server;
    if (server.isListening()) return server;
    QObject::connect(&server, &QTcpServer::newConnection, [] {
        while (QTcpSocket *socket = server.nextPendingConnection()) {
            auto *request = new service::HttpRequestReader;
            QObject::connect(socket, &QTcpSocket::disconnected, socket, [socket, request] {
                delete request;
                socket->deleteLater();
            });
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket, request] {
                request->feed(socket->readAll());
                if (request->state() == service::HttpRequestReader::State::Reading) return;
                socket->write(reply);
                socket->disconnectFromHost();
            });
        }
    });
    fuzz::expect(server.listen(QHostAddress::LocalHost), "the stand-in listens");
    return server;
}

QByteArray replyWithBody(const QByteArray &body) {
    return "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: " +
           QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
}

// Decimal digits, maybe after a minus sign, of a number of 64 bits: milliseconds since 1970.
bool isMilliseconds(const QByteArray &body) {
    const QByteArray digits = body.startsWith('-') ? body.mid(1) : body;
    bool fits = false;
    body.toLongLong(&fits);
    return fits && !digits.isEmpty() &&
           std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
}

const VpnNode node{.type = VpnNodeType::PRO,
                   .idname = QStringLiteral("de"),
                   .name = QStringLiteral("Germany"),
                   .country = QStringLiteral("DE"),
                   .transport = VpnNodeTransport::WSS,
                   .protocol = VpnNodeProtocol::SOCKS5,
                   .host = QStringLiteral("de.example.net"),
                   .port = 443,
                   .path = QStringLiteral("/ws"),
                   .sortIndex = 0};
const Account account{.uid = QStringLiteral("u1"), .type = AccountType::PRO};

// Every path, each read as the client reads it. With `body` (a plain reply), what the client makes of it
// is known exactly.
QCoro::Task<> askEveryPath(std::optional<QByteArray> body) {
    const bool running = co_await DesktopApiService::isServiceRunning(DesktopApiService::apiBaseUrl());
    const bool started =
        co_await DesktopApiService::startConnection(node, account, QStringLiteral("t0k3n"), true);
    co_await DesktopApiService::stopConnection();
    const std::optional<QDateTime> since = co_await DesktopApiService::proxyStartDate();
    const std::optional<TunnelTraffic> traffic = co_await DesktopApiService::trafficStats();
    const std::optional<bool> portFree = co_await DesktopApiService::isPortAvailable(1080);
    co_await DesktopApiService::setSOCKSPorts(1081, 1080);
    co_await DesktopApiService::isDNSCryptRunning();
    co_await DesktopApiService::reinstallDNSCrypt();

    fuzz::expect(!since || since->isValid(), "a start date read is a date");
    fuzz::expect(!traffic || (traffic->up >= 0 && traffic->down >= 0), "traffic counts are never negative");
    if (!body) co_return;
    const bool isTrue = *body == "true";
    fuzz::expect(running == isTrue, "the service runs exactly when it answers \"true\"");
    fuzz::expect(started, "a start that was answered is done");
    fuzz::expect(portFree == isTrue, "a port is free exactly when the service answers \"true\"");
    fuzz::expect(since.has_value() == isMilliseconds(*body),
                 "a start date is exactly a number of milliseconds");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    ostrel::fuzz::startQuietApplication();
    qputenv("OSTREL_SERVICE_URL", "http://127.0.0.1:" + QByteArray::number(standIn().serverPort()));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    const bool wholeReply = input.startsWith("HTTP/");
    reply = wholeReply ? input : replyWithBody(input);
    QCoro::waitFor(askEveryPath(wholeReply ? std::nullopt : std::optional(input)));
    return 0;
}
