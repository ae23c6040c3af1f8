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
//     const quint16 free = portFreeToListenOn();   // free for the program under test, and only for it
//     static const ReservedPort reserved;  // one port for fakes made one after another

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

// A port on 127.0.0.1 that nobody listens on: connections are refused. It stays bound (without listening)
// until the process ends, so the system cannot hand it to another program meanwhile; each call gives
// another port.
quint16 closedPort();

// A port on 127.0.0.1 that a server may listen on (Qt's servers, this program's and others', ask to reuse
// the address), while no other program can take it: it stays bound, with the same ask, until the process
// ends. For a port that a program under test must find free; each call gives another port.
quint16 portFreeToListenOn();

// A port on 127.0.0.1 listening for the whole process, for fakes made one after another that must all be
// found at the same address: each takes its own descriptor of the one listening socket, and no other
// program can take the port in between (as it could once the port were given back to the system).
//
//     static const ReservedPort reserved;
//     FakeHttpServer server(reserved);          // listening at reserved.port() until it goes away
class ReservedPort {
public:
    ReservedPort();
    ~ReservedPort();
    ReservedPort(const ReservedPort &) = delete;
    ReservedPort &operator=(const ReservedPort &) = delete;

    quint16 port() const { return m_port; }
    // A new descriptor of the listening socket, for a QTcpServer to take over (and close when it ends).
    qintptr newListener() const;

private:
    int m_socket = -1;
    quint16 m_port = 0;
};

} // namespace ostrel::test
