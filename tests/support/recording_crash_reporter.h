#pragma once
// A crash reporter that remembers what it was given; installed for its lifetime.

#include "platform/crash_reporter.h"

#include <QStringList>

namespace ostrel::test {

class RecordingCrashReporter final : public CrashReporter {
public:
    RecordingCrashReporter() { setCrashReporter(this); }
    ~RecordingCrashReporter() override { setCrashReporter(nullptr); }

    void captureException(const std::exception &error) override {
        exceptions.append(QString::fromUtf8(error.what()));
    }
    void captureMessage(const QString &message) override { messages.append(message); }
    void setUser(const ReporterUser &reportedUser) override { user = reportedUser; }

    QStringList exceptions;
    QStringList messages;
    ReporterUser user;
};

} // namespace ostrel::test
