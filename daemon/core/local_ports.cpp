#include "core/local_ports.h"

#include <QCoroAbstractSocket>
#include <QTcpServer>
#include <QTcpSocket>

namespace ostrel::service {

bool canBind(quint16 port) {
    QTcpServer probe;
    return probe.listen(QHostAddress::LocalHost, port);
}

quint16 freePort() {
    QTcpServer probe;
    // Port 0 lets the system pick a free port; the probe releases it on return, so another process
    // can take it before the caller binds.
    return probe.listen(QHostAddress::LocalHost, 0) ? probe.serverPort() : 0;
}

QCoro::Task<bool> accepts(quint16 port, std::chrono::milliseconds timeout) {
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    const bool connected = co_await qCoro(socket).waitForConnected(timeout);
    socket.abort();
    co_return connected;
}

} // namespace ostrel::service
