/*
 * Keeps the process-wide reporter pointer. It starts at a log-only reporter that writes exceptions
 * as warnings and messages as info lines, and ignores the user. setCrashReporter swaps the
 * pointer.
 */
#include "platform/crash_reporter.h"

#include "platform/logging.h"

namespace ostrel {

namespace {

class LogOnlyCrashReporter final : public CrashReporter {
public:
    void captureException(const std::exception &error) override {
        qCWarning(lcPlatform).noquote() << "Unreported exception:" << error.what();
    }
    void captureMessage(const QString &message) override {
        qCInfo(lcPlatform).noquote() << "Unreported message:" << message;
    }
    void setUser(const ReporterUser &) override {}
};

LogOnlyCrashReporter logOnlyReporter;
CrashReporter *installedReporter = &logOnlyReporter;

} // namespace

CrashReporter &crashReporter() {
    return *installedReporter;
}

void setCrashReporter(CrashReporter *reporter) {
    // A null pointer maps back to the log-only reporter, so crashReporter never dereferences null.
    installedReporter = reporter ? reporter : &logOnlyReporter;
}

} // namespace ostrel
