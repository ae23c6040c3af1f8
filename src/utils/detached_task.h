#pragma once
// Starting a task that nobody waits for. QCoro drops the failure of an unawaited task silently, so such a
// task goes through runDetached: a failure that escapes it is reported to the crash and error reporter
// and written to the diagnostic log. A screen coroutine ended by BaseState::whileShown (ScreenGone) ends
// quietly.
//
//     runDetached(PushService::requestPermission(), lcPush);

#include <QCoroTask>
#include <QLoggingCategory>

namespace ostrel {

// Thrown by BaseState::whileShown when the screen went away during the wait. Deliberately not a
// std::exception: screen code catching std::exception lets it pass on to runDetached, which ends the
// coroutine without a report.
struct ScreenGone {};

void runDetached(QCoro::Task<> task, const QLoggingCategory &category);

} // namespace ostrel
