#include "platform/sentry_crash_reporter.h"

#include "platform/clock.h"
#include "platform/logging.h"
#include "platform/report_limit.h"
#include "platform/timings.h"

#include <memory>
#include <typeinfo>
#include <utility>
#if defined(__GNUG__)
#include <cxxabi.h>
#endif

namespace ostrel {

namespace {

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

// A DSN names the project last in its path; the store address sits under the same prefix.
CrashCollector collectorOf(const QString &endpoint) {
    const QUrl url(endpoint.trimmed(), QUrl::StrictMode);
    if (!url.isValid() || url.isRelative() || url.host().isEmpty()) {
        if (!endpoint.trimmed().isEmpty())
            qCWarning(lcPlatform) << "Crash reporter endpoint is not a valid address";
        return {};
    }
    CrashCollector collector{{}, url.userName(), url.password()};
    if (collector.publicKey.isEmpty()) {
        collector.storeUrl = url;
        return collector;
    }
    QString path = url.path();
    const qsizetype lastSlash = path.lastIndexOf(QLatin1Char('/'));
    const QString project = path.mid(lastSlash + 1);
    path.truncate(qMax<qsizetype>(lastSlash, 0));
    collector.storeUrl =
        url.adjusted(QUrl::RemoveUserInfo | QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment);
    collector.storeUrl.setPath(path + QStringLiteral("/api/%1/store/").arg(project));
    return collector;
}

// Kept until the process ends: errors may be reported while the application object is torn down.
SentryCrashReporter *processReporter = nullptr;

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
    auto *replaced = std::exchange(processReporter,
                                   new SentryCrashReporter(endpoint, SentryCrashReporter::Delivery::Held));
    setCrashReporter(processReporter);
    delete replaced;
}

void startCrashReportDelivery() {
    if (processReporter) processReporter->startDelivering();
}

void stopCrashReportDelivery() {
    if (processReporter) processReporter->stopDelivering();
}

SentryCrashReporter::SentryCrashReporter(const QString &endpoint, Delivery delivery)
    : m_collector(collectorOf(endpoint)),
      m_state(delivery == Delivery::Held ? State::Holding : State::Delivering) {
    if (!m_collector.storeUrl.isEmpty())
        m_sender = std::make_unique<CrashReportDelivery>(m_collector, timings().crashReportTimeout);
}

void SentryCrashReporter::captureException(const std::exception &error) {
    const std::string type = typeName(error);
    // fromUtf8 mends text that is not valid UTF-8
    const QString description = withoutHomeFolder(QString::fromUtf8(error.what()));
    if (!admit(QString::fromStdString(type), description)) return;
    qCWarning(lcPlatform).noquote() << "Reported exception:" << QString::fromStdString(type) << description;
    capture(CrashReport::Level::Error, type, description);
}

void SentryCrashReporter::captureMessage(const QString &message) {
    const QString text = withoutHomeFolder(message);
    if (!admit(QString(), text)) return;
    qCInfo(lcPlatform).noquote() << "Reported message:" << text;
    capture(CrashReport::Level::Info, {}, text);
}

void SentryCrashReporter::setUser(const ReporterUser &user) {
    const QMutexLocker lock(&m_mutex);
    m_user = user;
}

bool SentryCrashReporter::admit(const QString &kind, const QString &text) {
    const QMutexLocker lock(&m_mutex);
    return m_limit.admit(kind, text);
}

void SentryCrashReporter::capture(CrashReport::Level level, std::string exceptionType, const QString &text) {
    const QMutexLocker lock(&m_mutex);
    if (!m_sender || m_state == State::Stopped) return;
    CrashReport report{level, std::move(exceptionType), text, m_user, clock().now()};
    if (m_state == State::Holding)
        m_held.append(std::move(report));
    else
        m_sender->deliver(std::move(report));
}

void SentryCrashReporter::startDelivering() {
    const QMutexLocker lock(&m_mutex);
    if (m_state != State::Holding) return;
    m_state = State::Delivering;
    for (CrashReport &report : m_held)
        m_sender->deliver(std::move(report));
    m_held.clear();
}

void SentryCrashReporter::stopDelivering() {
    const QMutexLocker lock(&m_mutex);
    m_state = State::Stopped;
    m_held.clear();
    m_sender.reset();
}

} // namespace ostrel
