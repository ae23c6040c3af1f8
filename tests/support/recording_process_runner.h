#pragma once
// A process runner for tests: records every program and argument list it is asked to start and answers
// with a scripted result, without starting anything. Installed for the lifetime of the object.

#include "platform/process_runner.h"

#include <QList>

namespace ostrel::test {

class RecordingProcessRunner final : public ProcessRunner {
public:
    struct Run {
        QString program;
        QStringList arguments;
    };

    RecordingProcessRunner();
    ~RecordingProcessRunner() override;

    QCoro::Task<ProcessResult> run(QString program, QStringList arguments) override;

    // The result of every later run (by default: started, exit code 0, no output).
    ProcessResult result{true, false, 0, {}, {}};
    QList<Run> runs;
};

} // namespace ostrel::test
