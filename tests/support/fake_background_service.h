#pragma once
// The background service's loopback interface for tests, on 127.0.0.1: the nine POST paths, each
// answered from a script (body, status, delay), every request recorded. It is strict: a request whose
// headers or body break the rules of its path is recorded as a violation (and still answered), and a
// request to any other path or with another method is unexpected (answered 404).
//
//     FakeBackgroundService service;                     // answers "true" on every truth path
//     service.answer("/proxy_stats", "1700000000000");
//     service.answer("/isrunning", "true", 200, 1500ms);  // answered late
//     ... point the client at service.baseUrl() ...
//     QVERIFY(service.violations().isEmpty());

#include "support/fake_http_server.h"

#include <QStringList>

namespace ostrel::test {

class FakeBackgroundService {
public:
    // Answers "true" on every path but "/proxy_stats" and "/traffic_stats", which answer "false" (not
    // proxying).
    explicit FakeBackgroundService(quint16 port = 0);
    // At a port reserved for the process: the client reads the service's address once per process.
    explicit FakeBackgroundService(const ReservedPort &port);

    // "http://127.0.0.1:<port>".
    QString baseUrl() const;
    quint16 port() const { return m_server.port(); }
    bool isListening() const { return m_server.isListening(); }

    // Scripts the answer of one of the nine paths, replacing the earlier one.
    void answer(const QString &path, QByteArray body, int status = 200,
                std::chrono::milliseconds delay = std::chrono::milliseconds(0));
    // Closes the connection of every later request to `path` without answering.
    void dropRequestsTo(const QString &path);

    QList<HttpRequest> requests() const { return m_server.requests(); }
    QList<HttpRequest> requestsTo(const QString &path) const { return m_server.requestsTo(path); }
    // The paths of all requests so far, in order.
    QStringList paths() const;
    QList<HttpRequest> unexpectedRequests() const { return m_server.unexpectedRequests(); }
    // One line per request that broke the rules of its path.
    QStringList violations() const { return m_violations; }
    void clearRequests();
    bool waitForRequests(int count, std::chrono::milliseconds timeout = std::chrono::seconds(5)) {
        return m_server.waitForRequests(count, timeout);
    }

    FakeHttpServer &server() { return m_server; }

private:
    void answerAsRunning();
    void check(const HttpRequest &request);

    FakeHttpServer m_server;
    QStringList m_violations;
};

} // namespace ostrel::test
