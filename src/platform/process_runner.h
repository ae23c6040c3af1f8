#pragma once
// Runs an outside program with an argument list, never through a shell, and waits for it to end.
// Tests install a recording runner instead of starting real programs.
//
//     const ProcessResult result = co_await processRunner().run(program, {QStringLiteral("-e"), script});
//     if (result.succeeded()) qCInfo(lcVpn).noquote() << result.output;

#include <QCoroTask>
#include <QString>
#include <QStringList>

namespace ostrel {

struct ProcessResult {
    bool started = false;
    bool crashed = false;
    int exitCode = -1;
    QString output;    // standard output and standard error, joined
    QString errorText; // why the program could not be started or ended abnormally

    bool succeeded() const { return started && !crashed && exitCode == 0; }
};

class ProcessRunner {
public:
    virtual ~ProcessRunner() = default;
    // Starts `program` with `arguments` and completes when it has ended (there is no time limit: the
    // program may be waiting for the user).
    virtual QCoro::Task<ProcessResult> run(QString program, QStringList arguments) = 0;
};

// Starts real programs with QProcess.
class SystemProcessRunner final : public ProcessRunner {
public:
    QCoro::Task<ProcessResult> run(QString program, QStringList arguments) override;
};

// The process-wide runner: the system one unless a test installed another.
ProcessRunner &processRunner();
// Installs `replacement` (not owned); nullptr goes back to the system runner.
void setProcessRunner(ProcessRunner *replacement);

} // namespace ostrel
