#pragma once
// Five fake service hosts standing for the remote API's ten base addresses, installed in the API client for
// the lifetime of the object (the client starts again at index 0 with them, and is reset afterwards).
// Entry 2k is "https://" + host k+1, which the plain fake turns away at once (a failed attempt); entry 2k+1
// is "http://" + host k+1, which answers from the routes of server(k).
//
//     FakeApiHosts hosts;
//     hosts.startAt(1);                                     // the http entry of the first host
//     hosts.server(0).on("POST", "/login", HttpResponse::json(R"({"success":true})"));

#include "support/fake_http_server.h"

#include <QStringList>
#include <memory>
#include <vector>

namespace ostrel::test {

class FakeApiHosts {
public:
    // Five listening servers, or with `refusing`, five ports with nothing listening.
    explicit FakeApiHosts(bool refusing = false);
    ~FakeApiHosts();

    FakeHttpServer &server(int host) { return *m_servers.at(host); }
    const QStringList &hosts() const { return m_hosts; }
    // The base address of entry `index`, as the client builds it.
    QString baseUrl(int index) const;
    // Moves the client's index to `index` as failed attempts would.
    void startAt(int index);
    // Scripts the same answer on every server.
    void onAll(const QByteArray &method, const QString &path, const HttpResponse &response);
    // Requests recorded by all servers, and connections they accepted (TLS attempts included).
    int requestCount() const;
    int connectionCount() const;

private:
    std::vector<std::unique_ptr<FakeHttpServer>> m_servers;
    QStringList m_hosts;
};

// "127.0.0.1:<port>" of a port on which nothing listens, so connecting there is refused.
QString refusingHostAndPort();

} // namespace ostrel::test
