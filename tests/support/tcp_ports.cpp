#include "support/tcp_ports.h"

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

quint16 closedPort() {
    QTcpServer server;
    if (!server.listen(QHostAddress::LocalHost, 0)) qFatal("cannot listen on 127.0.0.1");
    return server.serverPort();
}

} // namespace ostrel::test
