#include "core/control_server.h"

#include "core/http_request_reader.h"
#include "core/operation_queue.h"
#include "core/service_log.h"

#include "platform/socket_io.h"

#include <QDeadlineTimer>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <utility>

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

// The address at one end of a connected socket: its own (getsockname) or its peer's (getpeername).
using AddressQuery = int (*)(int, sockaddr *, socklen_t *);
std::optional<TcpEndpoint> endpoint(const OwnedSocket &socket, AddressQuery query) {
    sockaddr_storage storage = {};
    socklen_t size = sizeof storage;
    if (query(socket.fd(), reinterpret_cast<sockaddr *>(&storage), &size) != 0) return std::nullopt;
    quint16 port = 0;
    const QHostAddress address(reinterpret_cast<const sockaddr *>(&storage));
    if (storage.ss_family == AF_INET) port = ntohs(reinterpret_cast<const sockaddr_in &>(storage).sin_port);
    if (storage.ss_family == AF_INET6)
        port = ntohs(reinterpret_cast<const sockaddr_in6 &>(storage).sin6_port);
    return TcpEndpoint{address, port};
}

// The user whose socket called: its own end is our peer, its other end is us.
std::optional<uint> callerOwner(const OwnedSocket &socket, const SocketOwnerLookup &owners) {
    const std::optional<TcpEndpoint> caller = endpoint(socket, ::getpeername);
    const std::optional<TcpEndpoint> us = endpoint(socket, ::getsockname);
    if (!caller || !us) return std::nullopt;
    return owners.connectionOwner(*caller, *us);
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
    // Closed with this object unless it is served; a caller of another user goes unanswered.
    auto socket = std::make_unique<OwnedSocket>(int(descriptor));
    if (::fcntl(socket->fd(), F_SETFL, O_NONBLOCK) != 0 || !isFromOurUser(*socket)) return;
    runInBackground(serve(std::move(socket)));
}

bool ControlServer::isFromOurUser(const OwnedSocket &socket) const {
    const std::optional<uint> owner = callerOwner(socket, m_owners);
    if (owner == m_uid) return true;
    qCWarning(lcService).noquote() << "Closed a connection from"
                                   << (owner ? QStringLiteral("user %1").arg(*owner)
                                             : QStringLiteral("an unknown user"))
                                   << "unanswered: only user" << m_uid << "may use this service";
    return false;
}

QCoro::Task<> ControlServer::serve(std::unique_ptr<OwnedSocket> socket) {
    HttpRequestReader reader;
    const QDeadlineTimer deadline(requestWithin);
    QByteArray received;
    while (true) {
        const bool open = receiveAvailable(*socket, received);
        reader.feed(std::exchange(received, {}));
        if (reader.state() != HttpRequestReader::State::Reading) break;
        // A caller that left or went quiet gets no answer.
        if (!open || deadline.hasExpired()) co_return;
        const bool arrived = co_await socket->ready(QSocketNotifier::Read, deadline);
        if (!arrived) co_return;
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
    // A caller that stopped reading is not waited for long; the reply ends with the connection.
    co_await sendAll(*socket, httpReply(reply), QDeadlineTimer(2s));
    ::shutdown(socket->fd(), SHUT_WR);
}

} // namespace ostrel::service
