/*
 * Reports a detached task's failure: a std::exception goes to the crash reporter and is logged
 * with its text, while anything else is only logged.
 */
#include "common/detached_task.h"

#include "platform/crash_reporter.h"
#include "platform/logging.h"

namespace ostrel::detail {

void reportDetachedFailure(const QString &what, const std::exception *error) {
    if (error) {
        crashReporter().captureException(*error);
        qCWarning(lcApp).noquote() << what << "failed:" << error->what();
    } else {
        qCWarning(lcApp).noquote() << what << "failed with an unknown error";
    }
}

} // namespace ostrel::detail
