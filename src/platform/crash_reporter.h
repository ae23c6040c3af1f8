#pragma once
// The crash and error reporter: receives captured exceptions, messages and the signed-in user.

#include <QString>
#include <exception>

namespace ostrel {

struct ReporterUser {
    QString id;
    QString email;
    QString ipAddress;
};

class CrashReporter {
public:
    virtual ~CrashReporter() = default;
    virtual void captureException(const std::exception &error) = 0;
    virtual void captureMessage(const QString &message) = 0;
    virtual void setUser(const ReporterUser &user) = 0;
};

// The process-wide reporter. Until one is installed, events only reach the diagnostic log.
CrashReporter &crashReporter();
// Installs `reporter` (not owned); nullptr goes back to the log-only reporter.
void setCrashReporter(CrashReporter *reporter);

} // namespace ostrel
