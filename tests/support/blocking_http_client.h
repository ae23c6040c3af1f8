#pragma once
// One HTTP exchange at a time for tests that talk to a real server on 127.0.0.1: sends the request and
// runs the event loop until the answer arrives or the time-out passes.

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QUrl>
#include <chrono>

namespace ostrel::test {

struct HttpExchange {
    int status = 0; // 0 when no answer arrived
    QByteArray body;
    QByteArray contentType;
    QByteArray location;
};

using HttpHeaders = QList<QPair<QByteArray, QByteArray>>;

HttpExchange httpRequest(const QByteArray &method, const QUrl &url, const QByteArray &body = {},
                         const HttpHeaders &headers = {},
                         std::chrono::milliseconds timeout = std::chrono::milliseconds(10000));

} // namespace ostrel::test
