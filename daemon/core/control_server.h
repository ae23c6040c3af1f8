#pragma once
// The service's loopback interface: HTTP/1.1 on 127.0.0.1, one request per connection, answered with a
// plain-text body and closed. Only the user who runs the service may talk to it: every connection's other
// end is looked up in the kernel's socket table, and a connection from anyone else is closed unanswered.
//
//     ControlServer server([&api](QByteArray path, QByteArray body) { return api.answer(path, body); },
//                          socketOwners(), geteuid());
//     const quint16 port = server.listenOn(33337);   // another free port when 33337 is taken

#include "platform/socket_owner.h"

#include <QCoroTask>
#include <QTcpServer>
#include <functional>
#include <memory>
#include <optional>

namespace ostrel {
class OwnedSocket;
}

namespace ostrel::service {

class ControlServer : public QTcpServer {
    Q_OBJECT
public:
    // The body answering a POST to `path` with `body`; none for a path the service does not know.
    using Answer = std::function<QCoro::Task<std::optional<QByteArray>>(QByteArray path, QByteArray body)>;

    // `owners` must outlive the server; `uid` is the only user it answers.
    ControlServer(Answer answer, const SocketOwnerLookup &owners, uint uid, QObject *parent = nullptr);

    // Listens on 127.0.0.1:`preferred`, or on a free port when that one is taken: the port, 0 on failure.
    quint16 listenOn(quint16 preferred);

    // How long a caller may take to send its request.
    static inline std::chrono::milliseconds requestWithin{10000};

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    bool isFromOurUser(const OwnedSocket &socket) const;
    QCoro::Task<> serve(std::unique_ptr<OwnedSocket> socket);

    Answer m_answer;
    const SocketOwnerLookup &m_owners;
    uint m_uid;
};

} // namespace ostrel::service
