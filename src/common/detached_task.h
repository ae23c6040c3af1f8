#pragma once
// Starting a task without waiting for it. A dropped QCoro task loses its exception, so every
// fire-and-forget start goes through runDetached, which reports and logs the failure instead.

#include <QCoroTask>
#include <QString>
#include <exception>

namespace ostrel {

namespace detail {
void reportDetachedFailure(const QString &what, const std::exception *error);

template <typename T> QCoro::Task<> guardDetached(QCoro::Task<T> task, QString what) {
    try {
        co_await std::move(task);
    } catch (const std::exception &error) {
        reportDetachedFailure(what, &error);
    } catch (...) {
        reportDetachedFailure(what, nullptr);
    }
}
} // namespace detail

// `what` names the work in the log line of a failure.
template <typename T> void runDetached(QCoro::Task<T> task, QString what) {
    detail::guardDetached(std::move(task), std::move(what));
}

} // namespace ostrel
