#include "platform/process_runner.h"

#include <QCoroProcess>
#include <QProcess>

namespace ostrel {

QCoro::Task<ProcessResult> SystemProcessRunner::run(QString program, QStringList arguments) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    ProcessResult result;
    result.started = co_await qCoro(process).start(program, arguments, QIODevice::ReadOnly);
    if (!result.started) {
        result.errorText = process.errorString();
        co_return result;
    }
    co_await qCoro(process).waitForFinished(std::chrono::milliseconds(-1));
    result.output = QString::fromLocal8Bit(process.readAll());
    result.crashed = process.exitStatus() == QProcess::CrashExit;
    result.exitCode = process.exitCode();
    if (result.crashed) result.errorText = process.errorString();
    co_return result;
}

namespace {
SystemProcessRunner systemRunner;
ProcessRunner *installedRunner = &systemRunner;
} // namespace

ProcessRunner &processRunner() {
    return *installedRunner;
}

void setProcessRunner(ProcessRunner *replacement) {
    installedRunner = replacement ? replacement : &systemRunner;
}

} // namespace ostrel
