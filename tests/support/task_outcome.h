#pragma once
// Running a coroutine from a test without hanging when it throws or never finishes.
//
//     auto outcome = waitForTask(channel.invokeMethod("getConnectionState"));
//     QVERIFY(outcome.finished);
//     QVERIFY(outcome.failedWith<NotImplementedException>());
//
//     auto pending = startTask(service.stopConnection());   // keeps running while the test goes on
//     clock.advance(1s);
//     QVERIFY(pending->finished);

#include <QCoroTask>
#include <QDeadlineTimer>
#include <QTest>
#include <chrono>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <variant>

namespace ostrel::test {

template <typename T> struct TaskOutcome {
    using Value = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

    bool finished = false;
    std::optional<Value> value; // set when the task completed normally
    std::exception_ptr error;   // set when it threw

    // The error when it is of type E, else nullptr. The exception object lives as long as `error` holds it
    // (rethrowing does not copy it on this platform's ABI).
    template <typename E> const E *errorAs() const {
        if (!error) return nullptr;
        try {
            std::rethrow_exception(error);
        } catch (const E &typed) {
            return &typed;
        } catch (...) {
        }
        return nullptr;
    }
    template <typename E> bool failedWith() const { return errorAs<E>() != nullptr; }
};

namespace detail {
template <typename T> QCoro::Task<> capture(QCoro::Task<T> task, std::shared_ptr<TaskOutcome<T>> outcome) {
    try {
        if constexpr (std::is_void_v<T>) {
            co_await std::move(task);
            outcome->value.emplace();
        } else {
            outcome->value = co_await std::move(task);
        }
    } catch (...) {
        outcome->error = std::current_exception();
    }
    outcome->finished = true;
}
} // namespace detail

// Starts watching `task`; the outcome fills in when it finishes.
template <typename T> std::shared_ptr<TaskOutcome<T>> startTask(QCoro::Task<T> task) {
    auto outcome = std::make_shared<TaskOutcome<T>>();
    detail::capture(std::move(task), outcome);
    return outcome;
}

// Runs the event loop until the outcome is in or `timeout` has passed.
template <typename T>
bool waitUntilFinished(const std::shared_ptr<TaskOutcome<T>> &outcome,
                       std::chrono::milliseconds timeout = std::chrono::seconds(5)) {
    const QDeadlineTimer deadline(timeout);
    while (!outcome->finished && !deadline.hasExpired())
        QTest::qWait(1);
    return outcome->finished;
}

// Runs `task` to its end (or until `timeout`) and returns what happened.
template <typename T>
TaskOutcome<T> waitForTask(QCoro::Task<T> task, std::chrono::milliseconds timeout = std::chrono::seconds(5)) {
    auto outcome = startTask(std::move(task));
    waitUntilFinished(outcome, timeout);
    return *outcome;
}

// Runs `task` to its end and gives its value; rethrows what it threw, and fails when it is still running
// after `timeout`.
template <typename T>
T awaitTask(QCoro::Task<T> task, std::chrono::milliseconds timeout = std::chrono::seconds(60)) {
    auto outcome = waitForTask(std::move(task), timeout);
    if (outcome.error) std::rethrow_exception(outcome.error);
    if (!outcome.finished) throw std::runtime_error("the task did not finish in time");
    if constexpr (!std::is_void_v<T>) return std::move(*outcome.value);
}

} // namespace ostrel::test
