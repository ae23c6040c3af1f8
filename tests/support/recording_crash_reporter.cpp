/*
 * Records what the program reports so a test can inspect it afterwards; the constructor installs
 * this object through setCrashReporter and the destructor clears the installation with nullptr.
 */
#include "support/recording_crash_reporter.h"

namespace ostrel::test {

RecordingCrashReporter::RecordingCrashReporter() {
    setCrashReporter(this);
}

RecordingCrashReporter::~RecordingCrashReporter() {
    setCrashReporter(nullptr);
}

void RecordingCrashReporter::captureException(const std::exception &error) {
    exceptions.append(QString::fromUtf8(error.what()));
}

void RecordingCrashReporter::captureMessage(const QString &message) {
    messages.append(message);
}

void RecordingCrashReporter::setUser(const ReporterUser &reported) {
    user = reported;
}

} // namespace ostrel::test
