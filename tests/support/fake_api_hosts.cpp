/*
 * Installs five fake servers, or five ports where nothing listens, as the API client's hosts for
 * the object's lifetime, reading the client's entries as an https/http pair per host and summing
 * what the servers recorded.
 */
#include "support/fake_api_hosts.h"

#include "api/api_server.h"

#include <QTcpServer>

namespace ostrel::test {

FakeApiHosts::FakeApiHosts(bool refusing) {
    for (int host = 0; host < 5; ++host) {
        if (refusing) {
            m_hosts.append(refusingHostAndPort());
        } else {
            m_servers.push_back(std::make_unique<FakeHttpServer>());
            m_hosts.append(m_servers.back()->hostAndPort());
        }
    }
    // The destructor resets the list again with no hosts given.
    ApiServer::_resetForTesting(m_hosts);
}

FakeApiHosts::~FakeApiHosts() {
    ApiServer::_resetForTesting();
}

QString FakeApiHosts::baseUrl(int index) const {
    return (index % 2 == 0 ? QStringLiteral("https://") : QStringLiteral("http://")) + m_hosts.at(index / 2);
}

void FakeApiHosts::startAt(int index) {
    // `index` must be one the client's list reaches, or this loop never ends.
    while (ApiServer::_currentApiBaseURLIndex() != index)
        ApiServer::_tryNextApiBaseURL();
}

void FakeApiHosts::onAll(const QByteArray &method, const QString &path, const HttpResponse &response) {
    // With `refusing` there are no servers, so this does nothing and both counts are 0.
    for (const auto &server : m_servers)
        server->on(method, path, response);
}

int FakeApiHosts::requestCount() const {
    int count = 0;
    for (const auto &server : m_servers)
        count += server->requests().size();
    return count;
}

int FakeApiHosts::connectionCount() const {
    int count = 0;
    for (const auto &server : m_servers)
        count += server->connectionCount();
    return count;
}

QString refusingHostAndPort() {
    // A port the system just handed out and took back again; nothing else on this machine listens there.
    QTcpServer probe;
    // Asking for port 0 lets the system choose a free one.
    probe.listen(QHostAddress::LocalHost);
    const quint16 port = probe.serverPort();
    probe.close();
    return QStringLiteral("127.0.0.1:%1").arg(port);
}

} // namespace ostrel::test
