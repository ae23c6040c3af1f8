#pragma once
// The crash and error reporter that sends each event to a Sentry-compatible collector.
// Only errors of the program itself are reported: native crash handling stays off.
//
//     startCrashReporter(chooseCrashEndpoint(configuredEndpoints));   // first thing in main
//     crashReporter().captureMessage(QStringLiteral("Starting GUI (1.125)"));
//     startCrashReportDelivery();                                     // once the first frame is drawn

#include "platform/crash_report.h"
#include "platform/crash_report_delivery.h"
#include "platform/crash_reporter.h"
#include "platform/platform.h"
#include "platform/report_limit.h"

#include <QList>
#include <QMutex>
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

// Creates the process-wide reporter for `endpoint` and installs it as crashReporter(). It captures from
// now on, but holds its events until startCrashReportDelivery(): the window's first frame is drawn without
// the network stack.
void startCrashReporter(const QString &endpoint);
// Sends the events held so far, in the order they were captured, and every later one as it comes.
void startCrashReportDelivery();
// Ends the deliveries before the application object goes: events on their way are dropped, later ones only
// reach the diagnostic log.
void stopCrashReportDelivery();

class SentryCrashReporter final : public CrashReporter {
public:
    enum class Delivery {
        Immediate, // each event leaves as it is captured
        Held,      // events wait for startDelivering()
    };

    // `endpoint` is a DSN ("https://KEY@host/PROJECT"): events go to the host's store address for that
    // project, with the key in the authentication header. An endpoint without a key is taken as the store
    // address itself. An empty or invalid endpoint only writes to the diagnostic log.
    explicit SentryCrashReporter(const QString &endpoint, Delivery delivery = Delivery::Immediate);

    // Each event is announced by one log line and posted in the background (nothing waits for it); the
    // same event only so often, and without the home folder (ReportLimit).
    void captureException(const std::exception &error) override;
    void captureMessage(const QString &message) override;
    void setUser(const ReporterUser &user) override;

    void startDelivering();
    void stopDelivering();

    // Where events are posted; empty when events only reach the log.
    QUrl storeUrl() const { return m_collector.storeUrl; }

private:
    bool admit(const QString &kind, const QString &text);
    void capture(CrashReport::Level level, std::string exceptionType, const QString &text);

    enum class State { Holding, Delivering, Stopped };

    CrashCollector m_collector;
    QMutex m_mutex; // events may be captured on any thread
    State m_state;
    ReporterUser m_user;
    ReportLimit m_limit;
    QList<CrashReport> m_held;
    std::unique_ptr<CrashReportDelivery> m_sender; // none without a store address
};

} // namespace ostrel
