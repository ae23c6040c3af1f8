#pragma once
// Binds an HTTP server to 127.0.0.1 only. Its sockets send without delay: the server writes the head and
// the body of an answer separately, and Nagle's algorithm would otherwise hold the body back until the
// client's delayed acknowledgement (tens of milliseconds per request).

#include <QtGlobal>

class QAbstractHttpServer;

namespace ostrel::sandbox {

// The port bound (the chosen one when `port` is 0), or 0 on failure.
quint16 listenOnLoopback(QAbstractHttpServer &server, quint16 port);

} // namespace ostrel::sandbox
