#include "platform/sentry_crash_reporter.h"

#include "platform/clock.h"
#include "platform/logging.h"
#include "platform/report_limit.h"
#include "platform/timings.h"

#include <QNetworkReply>
#include <QUuid>
#include <memory>
#include <nlohmann/json.hpp>
#include <typeinfo>
#include <utility>
#if defined(__GNUG__)
#include <cxxabi.h>
#endif

namespace ostrel {

namespace {

using Json = nlohmann::ordered_json;

constexpr auto clientName = "ostrel.qt";

std::string typeName(const std::exception &error) {
    const char *mangled = typeid(error).name();
#if defined(__GNUG__)
    int status = 0;
    std::unique_ptr<char, void (*)(void *)> readable(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    if (status == 0 && readable) return readable.get();
#endif
    return mangled;
}

std::string systemName() {
    switch (platform()) {
    case Platform::MacOS:
        return "macOS";
    case Platform::Windows:
        return "Windows";
    case Platform::Linux:
        return "Linux";
    case Platform::IOS:
        return "iOS";
    case Platform::Android:
        return "Android";
    case Platform::Other:
        break;
    }
    return "other";
}

Json userScope(const ReporterUser &user) {
    Json scope = Json::object();
    if (!user.id.isEmpty()) scope["id"] = user.id.toStdString();
    if (!user.email.isEmpty()) scope["email"] = user.email.toStdString();
    if (!user.ipAddress.isEmpty()) scope["ip_address"] = user.ipAddress.toStdString();
    return scope;
}

// The members every event carries, in the collector's store format.
Json eventFrame(const char *level, const ReporterUser &user) {
    Json event;
    event["event_id"] = QUuid::createUuid().toString(QUuid::Id128).toStdString();
    event["timestamp"] = clock().now().toUTC().toString(Qt::ISODateWithMs).toStdString();
    event["platform"] = "native";
    event["level"] = level;
    event["logger"] = "ostrel";
    event["release"] = "ostrel@" OSTREL_VERSION "+" + std::to_string(OSTREL_BUILD_NUMBER);
    event["dist"] = std::to_string(OSTREL_BUILD_NUMBER);
    event["contexts"] = {{"os", {{"name", systemName()}}}};
    if (const Json scope = userScope(user); !scope.empty()) event["user"] = scope;
    event["sdk"] = {{"name", clientName}, {"version", OSTREL_VERSION}};
    return event;
}

QByteArray serialized(const Json &event) {
    return QByteArray::fromStdString(event.dump());
}

} // namespace

QString chooseCrashEndpoint(const CrashEndpoints &configured, Platform system) {
    const QString overridden = qEnvironmentVariable("OSTREL_CRASH_ENDPOINT").trimmed();
    if (!overridden.isEmpty()) return overridden;
    switch (system) {
    case Platform::IOS:
        return configured.iOS;
    case Platform::Android:
        return configured.android;
    default:
        return configured.desktop;
    }
}

void startCrashReporter(const QString &endpoint) {
    // Kept until the process ends: errors may be reported while the application object is torn down.
    static SentryCrashReporter *reporter = nullptr;
    auto *replaced = std::exchange(reporter, new SentryCrashReporter(endpoint));
    setCrashReporter(reporter);
    delete replaced;
}

SentryCrashReporter::SentryCrashReporter(const QString &endpoint) {
    const QUrl url(endpoint.trimmed(), QUrl::StrictMode);
    if (!url.isValid() || url.isRelative() || url.host().isEmpty()) {
        if (!endpoint.trimmed().isEmpty())
            qCWarning(lcPlatform) << "Crash reporter endpoint is not a valid address";
        return;
    }
    m_publicKey = url.userName();
    m_secretKey = url.password();
    if (m_publicKey.isEmpty()) {
        m_storeUrl = url;
        return;
    }
    // A DSN names the project last in its path; the store address sits under the same prefix.
    QString path = url.path();
    const qsizetype lastSlash = path.lastIndexOf(QLatin1Char('/'));
    const QString project = path.mid(lastSlash + 1);
    path.truncate(qMax<qsizetype>(lastSlash, 0));
    m_storeUrl =
        url.adjusted(QUrl::RemoveUserInfo | QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment);
    m_storeUrl.setPath(path + QStringLiteral("/api/%1/store/").arg(project));
}

void SentryCrashReporter::captureException(const std::exception &error) {
    const std::string type = typeName(error);
    // fromUtf8 mends text that is not valid UTF-8
    const QString description = withoutHomeFolder(QString::fromUtf8(error.what()));
    if (!m_limit.admit(QString::fromStdString(type), description)) return;
    qCWarning(lcPlatform).noquote() << "Reported exception:" << QString::fromStdString(type) << description;
    Json event = eventFrame("error", m_user);
    Json values = Json::array();
    values.push_back({{"type", type}, {"value", description.toStdString()}});
    event["exception"]["values"] = values;
    send(serialized(event));
}

void SentryCrashReporter::captureMessage(const QString &message) {
    const QString text = withoutHomeFolder(message);
    if (!m_limit.admit(QString(), text)) return;
    qCInfo(lcPlatform).noquote() << "Reported message:" << text;
    Json event = eventFrame("info", m_user);
    event["message"] = {{"formatted", text.toStdString()}};
    send(serialized(event));
}

void SentryCrashReporter::setUser(const ReporterUser &user) {
    m_user = user;
}

QByteArray SentryCrashReporter::authHeader() const {
    QString header =
        QStringLiteral("Sentry sentry_version=7, sentry_client=%1/%2, sentry_timestamp=%3, sentry_key=%4")
            .arg(QLatin1String(clientName), QStringLiteral(OSTREL_VERSION))
            .arg(clock().now().toSecsSinceEpoch())
            .arg(m_publicKey);
    if (!m_secretKey.isEmpty()) header += QStringLiteral(", sentry_secret=%1").arg(m_secretKey);
    return header.toUtf8();
}

void SentryCrashReporter::send(const QByteArray &event) {
    if (m_storeUrl.isEmpty()) return;
    QNetworkRequest request(m_storeUrl);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    if (!m_publicKey.isEmpty()) request.setRawHeader("X-Sentry-Auth", authHeader());
    request.setTransferTimeout(static_cast<int>(timings().crashReportTimeout.count()));
    QNetworkReply *reply = m_network.post(request, event);
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply] {
        if (reply->error() != QNetworkReply::NoError)
            qCWarning(lcPlatform).noquote() << "Crash report not delivered:" << reply->errorString();
        reply->deleteLater();
    });
}

} // namespace ostrel
