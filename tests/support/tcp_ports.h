#pragma once
// Local TCP ports that open a connection with different delays, for latency measurements: at once, never
// (until the test lets connections in) and refused. The late one relies on how Linux treats a listener
// whose queue is full (a backlog of 0 and one parked connection): it drops a new connection's first
// packet, and the connecting side tries again about a second later.
//
//     OpenPort quick;
//     FullQueuePort late;                  // no connection opens...
//     late.letIn();                        // ...until now: the next retry gets in, a second after it began
//     const quint16 refused = closedPort();

#include <QTcpServer>
#include <QTcpSocket>

namespace ostrel::test {

// Connections open at once.
class OpenPort {
public:
    OpenPort();
    quint16 port() const { return m_server.serverPort(); }

private:
    QTcpServer m_server;
};

// Connections are not answered until letIn().
class FullQueuePort {
public:
    FullQueuePort();
    quint16 port() const { return m_server.serverPort(); }
    void letIn() { m_server.resumeAccepting(); }

private:
    QTcpServer m_server;
    QTcpSocket m_parked;
};

// A port on 127.0.0.1 that nobody listens on: connections are refused.
quint16 closedPort();

} // namespace ostrel::test
