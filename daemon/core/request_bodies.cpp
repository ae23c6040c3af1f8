/*
 * Turns the client's request bodies into typed requests: jsonObject parses without exceptions,
 * textMember and parsePort read single members, and each parse function gives none at the first
 * member that is missing, of the wrong type or out of range.
 */
#include "core/request_bodies.h"

#include <QUrl>
#include <nlohmann/json.hpp>

namespace ostrel::service {

namespace {

// RFC 1929 gives the user name and the password one byte of length each.
constexpr qsizetype maxCredentialBytes = 255;

std::optional<QString> textMember(const nlohmann::json &object, const char *member) {
    const auto found = object.find(member);
    // A member that is present but not a string, such as a number, counts as missing.
    if (found == object.end() || !found->is_string()) return std::nullopt;
    return QString::fromStdString(found->get<std::string>());
}

bool isCredential(const QString &text) {
    // The limit counts UTF-8 bytes, not characters: 128 "é" take 256 bytes and are refused.
    const qsizetype bytes = text.toUtf8().size();
    return bytes > 0 && bytes <= maxCredentialBytes;
}

nlohmann::json jsonObject(const QByteArray &body) {
    // With exceptions off, bad JSON yields a discarded value instead of throwing; that and any
    // non-object, such as an array, become a null value, which the callers refuse.
    auto parsed = nlohmann::json::parse(body.constData(), body.constData() + body.size(), nullptr, false);
    return parsed.is_object() ? parsed : nlohmann::json();
}

} // namespace

std::optional<RegionAddress> parseRegionAddress(const QString &proxy) {
    const QUrl url(proxy, QUrl::StrictMode);
    const QString scheme = url.scheme();
    if (!url.isValid() || (scheme != QLatin1String("ws") && scheme != QLatin1String("wss")))
        return std::nullopt;
    // A URL without an explicit port has port -1 and is refused, as is one carrying user info or a
    // fragment.
    if (url.host().isEmpty() || url.port() < 1 || !url.userInfo().isEmpty() || url.hasFragment())
        return std::nullopt;
    QString path = url.path(QUrl::FullyEncoded);
    if (url.hasQuery()) path += u'?' + url.query(QUrl::FullyEncoded);
    if (!path.isEmpty() && !path.startsWith(u'/')) return std::nullopt;
    return RegionAddress{scheme == QLatin1String("wss"), url.host(), quint16(url.port()), path};
}

std::optional<TunnelRequest> parseTunnelRequest(const QByteArray &body) {
    const nlohmann::json request = jsonObject(body);
    if (!request.is_object()) return std::nullopt;
    const std::optional<QString> proxy = textMember(request, "proxy");
    const std::optional<QString> userName = textMember(request, "username");
    const std::optional<QString> password = textMember(request, "password");
    const auto smart = request.find("useSmartRouting");
    const auto email = request.find("email");
    if (!proxy || !userName || !password || smart == request.end() || !smart->is_boolean())
        return std::nullopt;
    // "email" may be absent, a string or null; it is checked but never copied into the request.
    if (email != request.end() && !email->is_string() && !email->is_null()) return std::nullopt;
    if (!isCredential(*userName) || !isCredential(*password)) return std::nullopt;
    const std::optional<RegionAddress> region = parseRegionAddress(*proxy);
    if (!region) return std::nullopt;
    return TunnelRequest{*region, *userName, *password, smart->get<bool>()};
}

std::optional<quint16> parsePort(const QByteArray &digits) {
    // At most five digits keeps toInt from overflowing; "65536" passes these checks and is refused
    // by the range check below.
    if (digits.isEmpty() || digits.size() > 5) return std::nullopt;
    for (const char c : digits)
        if (c < '0' || c > '9') return std::nullopt;
    const int port = digits.toInt();
    // Leading zeros are accepted: "01080" gives 1080, while "00000" gives 0 and is refused.
    if (port < 1 || port > 65535) return std::nullopt;
    return quint16(port);
}

std::optional<SocksPorts> parseSocksPorts(const QByteArray &body) {
    const nlohmann::json request = jsonObject(body);
    if (!request.is_object()) return std::nullopt;
    const std::optional<QString> socks4 = textMember(request, "port4");
    const std::optional<QString> socks5 = textMember(request, "port5");
    if (!socks4 || !socks5) return std::nullopt;
    // The ports must come as JSON strings of digits: {"port4":"1081","port5":1080} gives none.
    const std::optional<quint16> port4 = parsePort(socks4->toUtf8());
    const std::optional<quint16> port5 = parsePort(socks5->toUtf8());
    if (!port4 || !port5) return std::nullopt;
    return SocksPorts{*port4, *port5};
}

} // namespace ostrel::service
