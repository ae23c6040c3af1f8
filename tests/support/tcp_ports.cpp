#include "support/tcp_ports.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <tuple>
#include <unistd.h>

namespace ostrel::test {

OpenPort::OpenPort() {
    if (!m_server.listen(QHostAddress::LocalHost, 0)) qFatal("cannot listen on 127.0.0.1");
}

FullQueuePort::FullQueuePort() {
    m_server.setListenBacklogSize(0);
    if (!m_server.listen(QHostAddress::LocalHost, 0)) qFatal("cannot listen on 127.0.0.1");
    m_server.pauseAccepting();
    m_parked.connectToHost(QHostAddress::LocalHost, m_server.serverPort());
    if (!m_parked.waitForConnected(5000)) qFatal("cannot park a connection on 127.0.0.1");
}

namespace {

enum class Sharing { Alone, WithServersThatReuse };

// A TCP socket bound to a free port on 127.0.0.1, and that port.
std::pair<int, quint16> boundSocket(Sharing sharing = Sharing::Alone) {
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int reuse = 1;
    if (sharing == Sharing::WithServersThatReuse)
        ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (socket < 0 || ::bind(socket, reinterpret_cast<sockaddr *>(&address), length) != 0 ||
        ::getsockname(socket, reinterpret_cast<sockaddr *>(&address), &length) != 0)
        qFatal("cannot bind a socket on 127.0.0.1: %s", strerror(errno));
    return {socket, ntohs(address.sin_port)};
}

} // namespace

quint16 closedPort() {
    // The socket is never closed: the port stays taken, and refusing, until the process ends.
    return boundSocket().second;
}

quint16 portFreeToListenOn() {
    // Bound without listening, and never closed: a server that reuses the address may still listen there.
    return boundSocket(Sharing::WithServersThatReuse).second;
}

ReservedPort::ReservedPort() {
    std::tie(m_socket, m_port) = boundSocket();
    if (::listen(m_socket, SOMAXCONN) != 0) qFatal("cannot listen on 127.0.0.1: %s", strerror(errno));
}

ReservedPort::~ReservedPort() {
    ::close(m_socket);
}

qintptr ReservedPort::newListener() const {
    return ::fcntl(m_socket, F_DUPFD_CLOEXEC, 0);
}

} // namespace ostrel::test
