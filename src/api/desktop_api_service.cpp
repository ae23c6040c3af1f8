/*
 * Talks to the local background service over plain HTTP POSTs. Each public method picks a path, a
 * time-out and an optional body and hands them to post. post calls postOnce with the service's
 * reply-size cap and turns every outcome but an answer into none, logging it through a per-path
 * log that drops repeats. Requests go to apiBaseUrl: the configured service URL until
 * discoverService stores the address that answered "/isrunning" in discoveredBaseUrl, which
 * resetApiBaseUrl clears. On Linux, isForeignService checks who owns the port before a discovery
 * probe or startConnection sends anything. On macOS, reinstallService runs an AppleScript through
 * osascript.
 */
#include "api/desktop_api_service.h"

#include "api/loopback_http_client.h"
#include "api/reply_size_limit.h"
#include "app/configuration.h"
#include "platform/crash_reporter.h"
#include "platform/logging.h"
#include "platform/platform.h"
#include "platform/process_runner.h"
#include "platform/socket_owner.h"
#include "platform/timings.h"

#include <QFile>
#include <QHash>
#include <QHostAddress>
#include <QPointer>
#include <QUrl>
#include <charconv>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <unistd.h>

namespace ostrel {

namespace {

const QString osascript = QStringLiteral("/usr/bin/osascript");

// Set only by discoverService and cleared by resetApiBaseUrl; while empty, apiBaseUrl answers
// configuration().serviceUrl.
std::optional<QString> discoveredBaseUrl;

// A request body with its Content-Type; acceptsJson makes post also send "Accept:
// application/json".
struct RequestBody {
    QByteArray contentType;
    QByteArray bytes;
    bool acceptsJson = false;
};

// ordered_json keeps insertion order, so the members go out in the order the caller set them.
RequestBody jsonBody(const nlohmann::ordered_json &json) {
    return RequestBody{"application/json; charset=utf-8", QByteArray::fromStdString(json.dump()), true};
}

// The statistics are asked every second: a service that is down or missing would write the same line to
// the log every second and push everything else out of it. A failure is logged when it differs from the
// last one of its path, and an answer after failures once.
QHash<QString, QString> &lastFailures() {
    // A function-local static, built on first use and shared by every path's calls to logFailure
    // and logAnswer.
    static QHash<QString, QString> failures;
    return failures;
}

// operator[] inserts an empty entry for a path never seen, so the first non-empty reason for a
// path is logged; the same reason again is dropped until logAnswer clears the path or a different
// reason arrives.
void logFailure(const QString &path, const QString &reason) {
    QString &last = lastFailures()[path];
    if (last == reason) return;
    last = reason;
    qCWarning(lcVpn).noquote() << reason;
}

// remove returns how many entries it took out, so the recovery line appears only after a logged
// failure of this path, and the next failure is logged afresh.
void logAnswer(const QString &path) {
    if (lastFailures().remove(path) > 0)
        qCInfo(lcVpn).noquote() << "The background service answers" << path << "again";
}

// POSTs to `baseUrl` + `path` and completes with the reply's body, whatever its status, or none when no
// reply arrived within `timeout` (the request is then abandoned), the reply was larger than the cap, or the
// request could not be made.
QCoro::Task<std::optional<QString>> post(QString baseUrl, QString path, std::chrono::milliseconds timeout,
                                         std::optional<RequestBody> body = std::nullopt) {
    // StrictMode makes a malformed address invalid instead of silently corrected, so a bad base
    // URL or path is logged here and no request is made.
    const QUrl url(baseUrl + path, QUrl::StrictMode);
    if (!url.isValid()) {
        qCWarning(lcVpn).noquote() << QStringLiteral("Cannot reach the background service at %1: %2")
                                          .arg(baseUrl + path, url.errorString());
        co_return std::nullopt;
    }
    LoopbackRequest request;
    // Without a body the request stays default-built: no content type and an empty body.
    if (body) {
        request = {body->contentType, body->bytes, body->acceptsJson ? "application/json" : ""};
    }
    const LoopbackReply reply =
        co_await postOnce(url, std::move(request), timeout, ReplySizeLimit::backgroundService);
    // The HTTP status is never looked at: a 404 or 500 still returns its body as text, and only
    // Answered gets past this switch.
    switch (reply.outcome) {
    case LoopbackReply::Outcome::Answered:
        break;
    case LoopbackReply::Outcome::TimedOut:
        logFailure(path, QStringLiteral("The background service did not answer %1 in time").arg(path));
        co_return std::nullopt;
    case LoopbackReply::Outcome::TooLarge:
        logFailure(path, QStringLiteral("The background service answered %1 with more than %2 bytes")
                             .arg(path)
                             .arg(ReplySizeLimit::backgroundService));
        co_return std::nullopt;
    case LoopbackReply::Outcome::Failed:
        logFailure(path,
                   QStringLiteral("Request %1 to the background service failed: %2").arg(path, reply.error));
        co_return std::nullopt;
    }
    logAnswer(path);
    co_return QString::fromUtf8(reply.body);
}

// On Linux another user on this machine may listen on the service's port: such a listener is no service
// of ours, and must not receive the proxy token or the e-mail address.
bool isForeignService(const QString &baseUrl) {
    // Only Linux is checked; on other systems every listener is taken for the service.
    if (platform() != Platform::Linux) return false;
    const QUrl url(baseUrl);
    const int port = url.port();
    // url.port() is -1 when the URL names no port, and a host that is not a loopback IP address is
    // not checked, so both count as not foreign.
    if (!QHostAddress(url.host()).isLoopback() || port < 1) return false;
    // The decision rests on the socket owners of that port and this process's real user id.
    if (!isForeignListener(socketOwners(), quint16(port), getuid())) return false;
    qCWarning(lcVpn).noquote() << "Another user's program listens on port" << port
                               << "of 127.0.0.1: it is not taken for the background service";
    return true;
}

QCoro::Task<bool> postForTruth(QString baseUrl, QString path, std::chrono::milliseconds timeout,
                               std::optional<RequestBody> body = std::nullopt) {
    // Exactly "true" gives true; none, "True", " true" or "true\n" all give false.
    const std::optional<QString> reply = co_await post(baseUrl, path, timeout, std::move(body));
    co_return reply == QLatin1String("true");
}

// The running-port file holds the decimal digits of a port and nothing else; anything more could point
// the requests (and the proxy credentials) at another host or path.
std::optional<QString> candidateFromPortFile() {
    QFile file(configuration().servicePortFile);
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcVpn).noquote() << QStringLiteral("Cannot read the running-port file %1: %2")
                                          .arg(file.fileName(), file.errorString());
        return std::nullopt;
    }
    // The whole file is read, so a trailing newline ("8080\n") fails the digit check below and the
    // file is rejected.
    const QString port = QString::fromUtf8(file.readAll());
    bool isNumber = false;
    const int value = port.toInt(&isNumber);
    // Every character must be an ASCII digit, so signs and spaces are refused even where toInt
    // would accept them; the range check then rejects "0" and "65536".
    const bool onlyDigits = !port.isEmpty() && std::all_of(port.begin(), port.end(),
                                                           [](QChar c) { return c >= u'0' && c <= u'9'; });
    if (!onlyDigits || !isNumber || value < 1 || value > 65535) {
        qCWarning(lcVpn) << "The running-port file holds no port:" << port.left(100);
        return std::nullopt;
    }
    return port;
}

// from_chars takes an optional minus sign and digits only; the whole text must be consumed and
// must not be empty. "1700000000000" parses, while "12ms" or a value beyond 64 bits gives none.
std::optional<qint64> parseMilliseconds(const QString &text) {
    const std::string digits = text.toStdString();
    qint64 value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size() || digits.empty()) return std::nullopt;
    return value;
}

// An AppleScript string literal holding `text` unchanged.
QString appleScriptString(const QString &text) {
    // Rather than escape them, control characters and Unicode line or paragraph separators are
    // refused, which keeps the script a single line; the caller reports the exception as an
    // install failure.
    for (const QChar c : text)
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator)
            throw std::invalid_argument("A control character cannot go into the install script");
    QString escaped = text;
    // Backslashes are doubled before quotes are escaped, so the backslashes added for quotes are
    // not doubled again: a"b\c becomes "a\"b\\c".
    escaped.replace(u'\\', QStringLiteral("\\\\")).replace(u'"', QStringLiteral("\\\""));
    return u'"' + escaped + u'"';
}

// The AppleScript that runs `installer` with the argument "install" with administrator rights, the system's
// password dialog showing `prompt`. Throws std::invalid_argument when either holds a control character.
QString installScript(const QString &installer, const QString &prompt) {
    // "quoted form of" makes the installer path one word for the shell that "do shell script" starts.
    return QStringLiteral("do shell script ((quoted form of %1) & \" install 2>&1\") with prompt %2 "
                          "with administrator privileges")
        .arg(appleScriptString(installer), appleScriptString(prompt));
}

// Sends the failure to the crash reporter as an exception and also writes it to the log.
void reportInstallFailure(const QString &reason) {
    crashReporter().captureException(
        std::runtime_error("Failed to install the background service: " + reason.toStdString()));
    qCWarning(lcVpn).noquote() << "Failed to install the background service:" << reason;
}

} // namespace

QString DesktopApiService::apiBaseUrl() {
    return discoveredBaseUrl.value_or(configuration().serviceUrl);
}

void DesktopApiService::resetApiBaseUrl() {
    discoveredBaseUrl.reset();
}

// These are the two systems with a running-port file; everywhere else discoverService succeeds at
// once.
bool DesktopApiService::hasDiscovery() {
    return platform() == Platform::MacOS || platform() == Platform::Linux;
}

// The port-file candidate wins when it answers; otherwise the configured default is probed. When
// neither answers, discoveredBaseUrl keeps its earlier value and the result is false.
QCoro::Task<bool> DesktopApiService::discoverService() {
    if (!hasDiscovery()) co_return true;
    if (const std::optional<QString> port = candidateFromPortFile()) {
        // The host is always IPv4 loopback, and the port text holds only digits, so the file
        // cannot steer requests to another host or path.
        const QString candidate = QStringLiteral("http://127.0.0.1:") + *port;
        const bool running = co_await isServiceRunning(candidate);
        if (running) {
            qCInfo(lcVpn).noquote() << "Service is running on port " + *port;
            discoveredBaseUrl = candidate;
            co_return true;
        }
    }
    const QString fallback = configuration().serviceUrl;
    const bool running = co_await isServiceRunning(fallback);
    if (!running) co_return false;
    discoveredBaseUrl = fallback;
    co_return true;
}

QCoro::Task<bool> DesktopApiService::isServiceRunning(QString baseUrl) {
    if (isForeignService(baseUrl)) co_return false;
    co_return co_await postForTruth(baseUrl, QStringLiteral("/isrunning"), timings().serviceCommandTimeout);
}

QCoro::Task<bool> DesktopApiService::startConnection(VpnNode node, Account account, QString password,
                                                     bool useSmartRouting) {
    nlohmann::ordered_json json;
    json["proxy"] = proxyAddress(node).toStdString();
    json["username"] = userName(account).toStdString();
    json["password"] = password.toStdString();
    json["useSmartRouting"] = useSmartRouting;
    // email is sent as JSON null when the account has none.
    json["email"] = account.email ? nlohmann::ordered_json(account.email->toStdString()) : nullptr;
    const QString baseUrl = apiBaseUrl();
    // This body carries the password and e-mail address, so the owner check applies whichever base
    // address is in use, discovered or default.
    if (isForeignService(baseUrl)) co_return false;
    const std::optional<QString> reply = co_await post(baseUrl, QStringLiteral("/enable_proxy"),
                                                       timings().serviceStartTimeout, jsonBody(json));
    // Any reply in time counts as success, whatever its status or body.
    co_return reply.has_value();
}

QCoro::Task<> DesktopApiService::stopConnection() {
    // The reply, or its absence, is not looked at.
    co_await post(apiBaseUrl(), QStringLiteral("/disable_proxy"), timings().serviceStartTimeout);
}

QCoro::Task<std::optional<QDateTime>>
DesktopApiService::proxyStartDate(std::optional<std::chrono::milliseconds> timeout) {
    const std::optional<QString> reply = co_await post(apiBaseUrl(), QStringLiteral("/proxy_stats"),
                                                       timeout.value_or(timings().serviceStatsTimeout));
    // The service answers "false" when it is not proxying; any other body must be whole
    // milliseconds since the epoch.
    if (!reply || *reply == QLatin1String("false")) co_return std::nullopt;
    const std::optional<qint64> milliseconds = parseMilliseconds(*reply);
    if (!milliseconds) {
        qCWarning(lcVpn) << "The background service sent no start date:" << reply->left(100);
        co_return std::nullopt;
    }
    // fromMSecsSinceEpoch gives the local time by default, so the start date is local.
    co_return QDateTime::fromMSecsSinceEpoch(*milliseconds);
}

QCoro::Task<std::optional<TunnelTraffic>> DesktopApiService::trafficStats() {
    const std::optional<QString> reply =
        co_await post(apiBaseUrl(), QStringLiteral("/traffic_stats"), timings().serviceStatsTimeout);
    // A missing reply or "false" means no tunnel; every other body goes to
    // TunnelTraffic::fromJson.
    if (!reply || *reply == QLatin1String("false")) co_return std::nullopt;
    co_return TunnelTraffic::fromJson(reply->toUtf8());
}

QCoro::Task<VpnState> DesktopApiService::getConnectionState() {
    // Uses proxyStartDate's default time-out, so a slow service reads as Disconnected.
    const std::optional<QDateTime> started = co_await proxyStartDate();
    co_return started ? VpnState::Connected : VpnState::Disconnected;
}

QCoro::Task<VpnStats> DesktopApiService::getConnectionStats() {
    const std::optional<QDateTime> started = co_await proxyStartDate();
    VpnStats stats;
    // Only the start date is filled; every other field keeps VpnStats' defaults.
    if (started) stats.connectionStartDate = started->toMSecsSinceEpoch();
    co_return stats;
}

QCoro::Task<std::optional<bool>> DesktopApiService::isPortAvailable(int port) {
    // The port goes as decimal text, so 1080 is sent as the body "1080".
    RequestBody body{"text/plain; charset=utf-8", QByteArray::number(port), false};
    const std::optional<QString> reply = co_await post(apiBaseUrl(), QStringLiteral("/isportavailable"),
                                                       timings().serviceStartTimeout, std::move(body));
    // None (no answer) stays distinct from false (an answer other than "true").
    if (!reply) co_return std::nullopt;
    co_return *reply == QLatin1String("true");
}

QCoro::Task<bool> DesktopApiService::setSOCKSPorts(int socks4Port, int socks5Port) {
    nlohmann::ordered_json json;
    // The ports are sent as JSON strings, so 1080 goes as "1080", not as a number.
    json["port4"] = std::to_string(socks4Port);
    json["port5"] = std::to_string(socks5Port);
    co_return co_await postForTruth(apiBaseUrl(), QStringLiteral("/setsocksport"),
                                    timings().serviceStartTimeout, jsonBody(json));
}

QCoro::Task<bool> DesktopApiService::isDNSCryptRunning() {
    co_return co_await postForTruth(apiBaseUrl(), QStringLiteral("/isdnscryptrunning"),
                                    timings().serviceCommandTimeout);
}

QStringList DesktopApiService::statusPaths() {
    return {QStringLiteral("/isrunning"), QStringLiteral("/proxy_stats"),
            QStringLiteral("/isdnscryptrunning")};
}

QCoro::Task<std::optional<QString>> DesktopApiService::askStatus(QString path) {
    // "/proxy_stats" gets the stats time-out and every other path the command time-out; the path
    // is not checked against statusPaths.
    const auto timeout =
        path == u"/proxy_stats" ? timings().serviceStatsTimeout : timings().serviceCommandTimeout;
    co_return co_await post(apiBaseUrl(), path, timeout);
}

QCoro::Task<bool> DesktopApiService::reinstallDNSCrypt() {
    co_return co_await postForTruth(apiBaseUrl(), QStringLiteral("/reinstalldnscrypt"),
                                    timings().serviceCommandTimeout);
}

QCoro::Task<bool> DesktopApiService::reinstallService(QString prompt) {
    // Only macOS has an installer here; every other system reports a failure and gives false.
    if (platform() != Platform::MacOS) {
        reportInstallFailure(QStringLiteral("there is no installer on this system"));
        co_return false;
    }
    QString script;
    try {
        // installScript throws when the installer path or the prompt holds a control character.
        script = installScript(configuration().serviceInstaller, prompt);
    } catch (const std::invalid_argument &error) {
        reportInstallFailure(QString::fromUtf8(error.what()));
        co_return false;
    }
    // osascript gets the script as one argument: no shell reads it on the way.
    const QStringList arguments{QStringLiteral("-e"), script};
    const ProcessResult result = co_await processRunner().run(osascript, arguments);
    if (!result.started) {
        reportInstallFailure(result.errorText);
        co_return false;
    }
    // The script appends "2>&1", so the installer's error output is part of result.output and
    // appears in the report.
    if (!result.succeeded()) {
        reportInstallFailure(
            QStringLiteral("exit code %1: %2").arg(result.exitCode).arg(result.output.trimmed()));
        co_return false;
    }
    // Installer output from a successful run is kept in the log.
    if (!result.output.isEmpty()) qCInfo(lcVpn).noquote() << result.output;
    co_return true;
}

QString DesktopApiService::proxyAddress(const VpnNode &node) {
    // Every transport other than WS gives "wss".
    const QString scheme =
        node.transport == VpnNodeTransport::WS ? QStringLiteral("ws") : QStringLiteral("wss");
    return scheme + QStringLiteral("://") + node.host + u':' + QString::number(node.port) + node.path;
}

QString DesktopApiService::userName(const Account &account) {
    // Only PRO gives "pro"; every other type gives "trial", so account uid 42 on a PRO account
    // becomes "pro:42".
    const QString kind = account.type == AccountType::PRO ? QStringLiteral("pro") : QStringLiteral("trial");
    return kind + u':' + account.uid;
}

} // namespace ostrel
