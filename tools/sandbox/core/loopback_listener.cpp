/*
 * Binds an HTTP server through a TCP server that switches on low delay for each accepted socket.
 */
#include "core/loopback_listener.h"

#include <QAbstractHttpServer>
#include <QTcpServer>
#include <QTcpSocket>

namespace ostrel::sandbox {

namespace {

class NoDelayTcpServer : public QTcpServer {
public:
    using QTcpServer::QTcpServer;

protected:
    void incomingConnection(qintptr descriptor) override {
        auto *socket = new QTcpSocket(this);
        // A descriptor that cannot be adopted is dropped and its socket deleted, so no half-set-up
        // connection is queued.
        if (!socket->setSocketDescriptor(descriptor)) {
            delete socket;
            return;
        }
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        addPendingConnection(socket);
    }
};

} // namespace

quint16 listenOnLoopback(QAbstractHttpServer &server, quint16 port) {
    auto *tcpServer = new NoDelayTcpServer(&server);
    // On failure the TCP server is deleted, so nothing is bound to the HTTP server.
    if (!tcpServer->listen(QHostAddress::LocalHost, port)) {
        delete tcpServer;
        return 0;
    }
    server.bind(tcpServer);
    // serverPort gives the port actually bound, which is the chosen one when `port` was 0.
    return tcpServer->serverPort();
}

} // namespace ostrel::sandbox
