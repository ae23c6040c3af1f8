#pragma once
// A value that becomes known later, for one coroutine to co_await. Unlike awaiting a signal of some
// object, the waiter does not depend on that object staying alive: the state is shared, and the waiter
// resumes on a later turn of the event loop (never inside the code that completed it).

#include <QCoreApplication>
#include <coroutine>
#include <memory>
#include <optional>

namespace ostrel {

template <typename T> class Completion {
    struct State {
        std::optional<T> value;
        std::coroutine_handle<> waiter;
    };

public:
    Completion() : m_state(std::make_shared<State>()) {}

    bool isCompleted() const { return m_state->value.has_value(); }

    // Only the first completion counts.
    void complete(T value) {
        if (m_state->value) return;
        m_state->value = std::move(value);
        if (std::coroutine_handle<> waiter = std::exchange(m_state->waiter, {}))
            QMetaObject::invokeMethod(
                QCoreApplication::instance(), [waiter] { waiter.resume(); }, Qt::QueuedConnection);
    }

    struct Awaiter {
        std::shared_ptr<State> state;
        bool await_ready() const noexcept { return state->value.has_value(); }
        void await_suspend(std::coroutine_handle<> waiter) noexcept { state->waiter = waiter; }
        T await_resume() { return *state->value; }
    };
    // One waiter at a time.
    Awaiter operator co_await() const { return Awaiter{m_state}; }

private:
    std::shared_ptr<State> m_state;
};

} // namespace ostrel
