#pragma once
// Starting a task that nobody waits for. QCoro drops the failure of an unawaited task silently, so such a
// task goes through runDetached: a failure that escapes it is reported to the crash and error reporter
// and written to the diagnostic log.
//
//     runDetached(PushService::requestPermission(), lcPush);

#include <QCoroTask>
#include <QLoggingCategory>

namespace ostrel {

void runDetached(QCoro::Task<> task, const QLoggingCategory &category);

} // namespace ostrel
