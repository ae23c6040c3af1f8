#pragma once
// The crash and error reporter that sends each event to a Sentry-compatible collector.
// Only errors of the program itself are reported: native crash handling stays off.
//
//     startCrashReporter(chooseCrashEndpoint(configuredEndpoints));   // first thing in main
//     crashReporter().captureMessage(QStringLiteral("Starting GUI (1.125)"));

#include "platform/crash_reporter.h"
#include "platform/platform.h"
#include "platform/report_limit.h"

#include <QNetworkAccessManager>
#include <QUrl>

namespace ostrel {

// The configured collectors, one per kind of build.
struct CrashEndpoints {
    QString iOS;
    QString android;
    QString desktop; // every other system
};

// The endpoint for `system`: OSTREL_CRASH_ENDPOINT when set, else the configured one for that system.
QString chooseCrashEndpoint(const CrashEndpoints &configured, Platform system = platform());

// Creates the process-wide reporter for `endpoint` and installs it as crashReporter().
void startCrashReporter(const QString &endpoint);

class SentryCrashReporter final : public CrashReporter {
public:
    // `endpoint` is a DSN ("https://KEY@host/PROJECT"): events go to the host's store address for that
    // project, with the key in the authentication header. An endpoint without a key is taken as the store
    // address itself. An empty or invalid endpoint only writes to the diagnostic log.
    explicit SentryCrashReporter(const QString &endpoint);

    // Each event is posted in the background (nothing waits for it) and announced by one log line; the
    // same event only so often, and without the home folder (ReportLimit).
    void captureException(const std::exception &error) override;
    void captureMessage(const QString &message) override;
    void setUser(const ReporterUser &user) override;

    // Where events are posted; empty when events only reach the log.
    QUrl storeUrl() const { return m_storeUrl; }

private:
    void send(const QByteArray &event);
    QByteArray authHeader() const;

    QUrl m_storeUrl;
    QString m_publicKey;
    QString m_secretKey;
    ReporterUser m_user;
    ReportLimit m_limit;
    QNetworkAccessManager m_network;
};

} // namespace ostrel
