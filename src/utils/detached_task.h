#pragma once
// Work that nobody catches: tasks that nobody waits for, and handlers run by the event loop.
//
// Starting a task that nobody waits for. QCoro drops the failure of an unawaited task silently, so such a
// task goes through runDetached: a failure that escapes it is reported to the crash and error reporter
// and written to the diagnostic log. A screen coroutine ended by BaseState::whileShown (ScreenGone) ends
// quietly.
//
//     runDetached(PushService::requestPermission(), lcPush);

#include <QCoroTask>
#include <QLoggingCategory>
#include <functional>

namespace ostrel {

// Thrown by BaseState::whileShown when the screen went away during the wait. Deliberately not a
// std::exception: screen code catching std::exception lets it pass on to runDetached, which ends the
// coroutine without a report.
struct ScreenGone {};

void runDetached(QCoro::Task<> task, const QLoggingCategory &category);

// Lets a task whose answer nobody needs run detached.
template <typename T> QCoro::Task<> withoutResult(QCoro::Task<T> task) {
    co_await std::move(task);
}

// Runs a handler that the event loop calls (a slot, a timer, a stream listener, a screen hook). An
// exception that left it would end the process; here it is reported and logged once, and the handler's
// remaining work is skipped, so the program carries on with what it had.
//
//     connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](auto state) {
//         runCatching([&] { onApplicationStateChanged(state); }, lcUi());
//     });
void runCatching(const std::function<void()> &handler, const QLoggingCategory &category);

} // namespace ostrel
