#include "core/control_server.h"

#include "core/http_request_reader.h"
#include "core/operation_queue.h"
#include "core/service_log.h"

#include <QCoroAbstractSocket>
#include <QDeadlineTimer>
#include <QTcpSocket>
#include <unistd.h>

namespace ostrel::service {

using namespace std::chrono_literals;

namespace {

struct Reply {
    QByteArray status; // "200 OK", ...
    QByteArray body;
};

QByteArray httpReply(const Reply &reply) {
    return "HTTP/1.1 " + reply.status + "\r\nContent-Type: text/plain; charset=utf-8\r\nContent-Length: " +
           QByteArray::number(reply.body.size()) + "\r\nConnection: close\r\n\r\n" + reply.body;
}

// Every refusal carries the body "false", so that a client reading only the body sees a refusal too.
Reply refusal(HttpRequestReader::State state) {
    if (state == HttpRequestReader::State::TooLarge) return {"413 Content Too Large", "false"};
    return {"400 Bad Request", "false"};
}

} // namespace

ControlServer::ControlServer(Answer answer, const SocketOwnerLookup &owners, uint uid, QObject *parent)
    : QTcpServer(parent), m_answer(std::move(answer)), m_owners(owners), m_uid(uid) {}

quint16 ControlServer::listenOn(quint16 preferred) {
    if (listen(QHostAddress::LocalHost, preferred)) return serverPort();
    qCInfo(lcService) << "Port" << preferred << "is taken; listening on another one";
    return listen(QHostAddress::LocalHost, 0) ? serverPort() : 0;
}

void ControlServer::incomingConnection(qintptr descriptor) {
    auto socket = std::make_unique<QTcpSocket>();
    if (!socket->setSocketDescriptor(descriptor)) {
        ::close(int(descriptor));
        return;
    }
    if (!isFromOurUser(*socket)) {
        socket->abort();
        return;
    }
    runInBackground(serve(std::move(socket)));
}

bool ControlServer::isFromOurUser(const QTcpSocket &socket) const {
    // The caller's socket: its own end is our peer, its other end is us.
    const std::optional<uint> owner = m_owners.connectionOwner({socket.peerAddress(), socket.peerPort()},
                                                               {socket.localAddress(), socket.localPort()});
    if (owner == m_uid) return true;
    qCWarning(lcService).noquote() << "Closed a connection from"
                                   << (owner ? QStringLiteral("user %1").arg(*owner)
                                             : QStringLiteral("an unknown user"))
                                   << "unanswered: only user" << m_uid << "may use this service";
    return false;
}

QCoro::Task<> ControlServer::serve(std::unique_ptr<QTcpSocket> socket) {
    HttpRequestReader reader;
    const QDeadlineTimer deadline(requestWithin);
    reader.feed(socket->readAll());
    while (reader.state() == HttpRequestReader::State::Reading) {
        // A caller that left or went quiet gets no answer. Waiting on its closed socket would not end: the
        // wait reports it ready at once, and this loop would starve every other caller.
        if (socket->state() != QAbstractSocket::ConnectedState || deadline.hasExpired()) co_return;
        const bool arrived =
            co_await qCoro(socket.get())
                .waitForReadyRead(std::chrono::milliseconds(std::max<qint64>(1, deadline.remainingTime())));
        if (!arrived) co_return; // too slow, or gone: nothing to answer
        reader.feed(socket->readAll());
    }
    Reply reply;
    if (reader.state() != HttpRequestReader::State::Complete) {
        reply = refusal(reader.state());
    } else if (reader.request().method != "POST") {
        reply = {"405 Method Not Allowed", "false"};
    } else {
        const HttpRequestHead &request = reader.request();
        const std::optional<QByteArray> body = co_await m_answer(request.path, request.body);
        reply = body ? Reply{"200 OK", *body} : Reply{"404 Not Found", "false"};
    }
    socket->write(httpReply(reply));
    socket->disconnectFromHost();
    if (socket->state() != QAbstractSocket::UnconnectedState)
        co_await qCoro(socket.get()).waitForDisconnected(std::chrono::milliseconds(2000));
}

} // namespace ostrel::service
