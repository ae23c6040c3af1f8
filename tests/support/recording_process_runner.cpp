/*
 * Fakes the process runner: each call is appended to runs and answered with result, copied before
 * a zero-length sleep, so the task never completes inside the call and a later change to result
 * leaves this answer alone.
 */
#include "support/recording_process_runner.h"

#include <QCoroTimer>

namespace ostrel::test {

RecordingProcessRunner::RecordingProcessRunner() {
    setProcessRunner(this);
}

RecordingProcessRunner::~RecordingProcessRunner() {
    setProcessRunner(nullptr);
}

QCoro::Task<ProcessResult> RecordingProcessRunner::run(QString program, QStringList arguments) {
    runs.append(Run{program, arguments});
    const ProcessResult answer = result;
    co_await QCoro::sleepFor(std::chrono::milliseconds(0)); // a program never ends inside the call
    co_return answer;
}

} // namespace ostrel::test
