#include "utils/detached_task.h"

#include "platform/crash_reporter.h"

namespace ostrel {

namespace {

// The task is a parameter, so it lives in this coroutine's frame until it has finished.
QCoro::Task<> reportFailures(QCoro::Task<> task, const QLoggingCategory &category) {
    try {
        co_await std::move(task);
    } catch (const std::exception &error) {
        crashReporter().captureException(error);
        qCWarning(category).noquote() << error.what();
    } catch (const ScreenGone &) {
        // The screen that awaited went away: nothing is left to do and nothing went wrong.
    }
}

} // namespace

void runDetached(QCoro::Task<> task, const QLoggingCategory &category) {
    reportFailures(std::move(task), category);
}

} // namespace ostrel
