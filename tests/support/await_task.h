#pragma once
// Runs a task to completion from a test, turning the event loop meanwhile. Unlike QCoro::waitFor alone, a
// task that throws does not hang the test: its exception is rethrown here.

#include <QCoroTask>
#include <exception>
#include <optional>
#include <type_traits>

namespace ostrel::test {

namespace detail {
template <typename T>
QCoro::Task<> settle(QCoro::Task<T> task,
                     std::optional<std::conditional_t<std::is_void_v<T>, bool, T>> *result,
                     std::exception_ptr *error) {
    try {
        if constexpr (std::is_void_v<T>) {
            co_await std::move(task);
            *result = true;
        } else {
            *result = co_await std::move(task);
        }
    } catch (...) {
        *error = std::current_exception();
    }
}
} // namespace detail

template <typename T> T awaitTask(QCoro::Task<T> task) {
    std::optional<std::conditional_t<std::is_void_v<T>, bool, T>> result;
    std::exception_ptr error;
    QCoro::waitFor(detail::settle(std::move(task), &result, &error));
    if (error) std::rethrow_exception(error);
    if constexpr (!std::is_void_v<T>) return *std::move(result);
}

} // namespace ostrel::test
