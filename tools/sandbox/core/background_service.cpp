/*
 * Imitates the background service over HTTP on loopback: each path is a POST route whose handler
 * returns a plain-text body, mostly the word true or false. State lives in members: the DnsCrypt
 * state given at construction, the time proxying was enabled and the SOCKS ports. The handlers
 * read and change that state in whatever order the client calls them. Every answer except
 * /proxy_stats is logged after it is produced.
 */
#include "core/background_service.h"

#include "core/loopback_listener.h"
#include "core/sandbox_log.h"

#include <QHttpServerRequest>
#include <QHttpServerResponse>
#include <QTcpServer>
#include <nlohmann/json.hpp>

namespace ostrel::sandbox {

namespace {

using Method = QHttpServerRequest::Method;

QByteArray truth(bool value) {
    return value ? QByteArrayLiteral("true") : QByteArrayLiteral("false");
}

// A port as the client sends it: decimal digits only, 1 to 65535.
std::optional<quint16> portFrom(const QByteArray &digits) {
    // More than five digits is refused before toInt, so "65536" passes here and is then refused by
    // the range check. Leading zeros are allowed: "0080" gives 80.
    if (digits.isEmpty() || digits.size() > 5) return std::nullopt;
    for (char c : digits)
        if (c < '0' || c > '9') return std::nullopt;
    const int port = digits.toInt();
    if (port < 1 || port > 65535) return std::nullopt;
    return static_cast<quint16>(port);
}

// The port must arrive as a JSON string; a JSON number reads as absent.
std::optional<quint16> portMember(const nlohmann::json &body, const char *member) {
    const auto found = body.find(member);
    if (found == body.end() || !found->is_string()) return std::nullopt;
    return portFrom(QByteArray::fromStdString(found->get<std::string>()));
}

} // namespace

bool isLoopbackPortFree(quint16 port) {
    // The probe closes its socket when it is destroyed on return, so the port is free again after
    // the check.
    QTcpServer probe;
    return probe.listen(QHostAddress::LocalHost, port);
}

BackgroundService::BackgroundService(DnsCryptState dnsCrypt, std::function<qint64()> nowMs, QObject *parent)
    : QObject(parent), m_dnsCrypt(dnsCrypt), m_nowMs(std::move(nowMs)) {
    // Every route is POST and answers text/plain with the handler's bytes and the default status.
    const auto add = [this](const char *path, std::function<QByteArray(const QHttpServerRequest &)> answer) {
        m_server.route(QString::fromLatin1(path), Method::Post, [answer](const QHttpServerRequest &request) {
            return QHttpServerResponse(QByteArrayLiteral("text/plain; charset=utf-8"), answer(request));
        });
    };
    add("/isrunning", [](const QHttpServerRequest &) { return truth(true); });
    add("/enable_proxy", [this](const QHttpServerRequest &request) { return enableProxy(request.body()); });
    add("/disable_proxy", [this](const QHttpServerRequest &) { return disableProxy(); });
    add("/proxy_stats", [this](const QHttpServerRequest &) { return proxyStats(); });
    add("/isportavailable", [](const QHttpServerRequest &request) {
        const auto port = portFrom(request.body());
        return truth(port && isLoopbackPortFree(*port));
    });
    add("/setsocksport", [this](const QHttpServerRequest &request) { return setSocksPorts(request.body()); });
    add("/isdnscryptrunning",
        [this](const QHttpServerRequest &) { return truth(m_dnsCrypt == DnsCryptState::Running); });
    add("/reinstalldnscrypt", [this](const QHttpServerRequest &) { return reinstallDnsCrypt(); });

    m_server.afterRequest([](QHttpServerResponse &&response, const QHttpServerRequest &request) {
        if (request.url().path() != QLatin1String("/proxy_stats")) // asked every second: too chatty to log
            qCInfo(lcSandbox).noquote() << "service" << request.url().path() << response.data();
        return std::move(response);
    });
}

bool BackgroundService::listen(quint16 port) {
    m_port = listenOnLoopback(m_server, port);
    return m_port != 0;
}

QByteArray BackgroundService::enableProxy(const QByteArray &body) {
    const auto request = nlohmann::json::parse(body.toStdString(), nullptr, false);
    // Both proxy and username must be JSON strings; otherwise nothing changes and the answer is
    // false.
    const bool valid = request.is_object() && request.contains("proxy") && request["proxy"].is_string() &&
                       request.contains("username") && request["username"].is_string();
    if (!valid) return truth(false);
    // This start time is what /proxy_stats returns until proxying is disabled.
    m_proxyStart = m_nowMs();
    // The password member is the proxy token: it is never logged.
    qCInfo(lcSandbox).noquote() << "Proxying through"
                                << QString::fromStdString(request["proxy"].get<std::string>()) << "as"
                                << QString::fromStdString(request["username"].get<std::string>());
    return truth(true);
}

QByteArray BackgroundService::disableProxy() {
    m_proxyStart.reset();
    return truth(true);
}

QByteArray BackgroundService::proxyStats() const {
    // The start time in milliseconds as a decimal number while proxying, the word false otherwise.
    return m_proxyStart ? QByteArray::number(*m_proxyStart) : truth(false);
}

QByteArray BackgroundService::setSocksPorts(const QByteArray &body) {
    const auto request = nlohmann::json::parse(body.toStdString(), nullptr, false);
    if (!request.is_object()) return truth(false);
    const auto socks4 = portMember(request, "port4");
    const auto socks5 = portMember(request, "port5");
    // Both ports must be valid or neither is stored: {"port4": "1081", "port5": "x"} leaves the
    // old ports in place.
    if (!socks4 || !socks5) return truth(false);
    m_socks4Port = *socks4;
    m_socks5Port = *socks5;
    qCInfo(lcSandbox).noquote() << "SOCKS4 port" << m_socks4Port << "SOCKS5 port" << m_socks5Port;
    return truth(true);
}

QByteArray BackgroundService::reinstallDnsCrypt() {
    // A Broken DnsCrypt stays broken however often a reinstall is asked for; any other state
    // becomes Running.
    if (m_dnsCrypt == DnsCryptState::Broken) return truth(false);
    m_dnsCrypt = DnsCryptState::Running;
    return truth(true);
}

} // namespace ostrel::sandbox
