#pragma once
// A crash reporter for tests that keeps what it was given, installed for the lifetime of the object.

#include "platform/crash_reporter.h"

#include <QStringList>

namespace ostrel::test {

class RecordingCrashReporter final : public CrashReporter {
public:
    RecordingCrashReporter();
    ~RecordingCrashReporter() override;

    void captureException(const std::exception &error) override;
    void captureMessage(const QString &message) override;
    void setUser(const ReporterUser &user) override;

    // The what() texts of the captured exceptions, in order.
    QStringList exceptions;
    QStringList messages;
    ReporterUser user;
};

} // namespace ostrel::test
