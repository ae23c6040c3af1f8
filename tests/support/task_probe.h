#pragma once
// Watches a task in a test without blocking on it: the test can ask whether it is done, wait for it
// with a time limit, and read its value or its failure. (QCoro::waitFor hangs when a task throws.)

#include <QCoroTask>
#include <QString>
#include <QtTest>
#include <memory>
#include <optional>
#include <type_traits>
#include <variant>

namespace ostrel::test {

template <typename T> class TaskProbe {
    using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;
    struct State {
        std::optional<Stored> value;
        bool done = false;
        QString error;
    };

public:
    explicit TaskProbe(QCoro::Task<T> task) : m_state(std::make_shared<State>()) {
        watch(std::move(task), m_state);
    }

    bool isDone() const { return m_state->done; }
    bool waitDone(int timeoutMs = 3000) const {
        return QTest::qWaitFor([&] { return isDone(); }, timeoutMs);
    }
    const Stored &value() const { return *m_state->value; }
    // The failure's message; empty when the task completed normally.
    QString error() const { return m_state->error; }

private:
    static QCoro::Task<> watch(QCoro::Task<T> task, std::shared_ptr<State> state) {
        try {
            if constexpr (std::is_void_v<T>) {
                co_await std::move(task);
                state->value = std::monostate();
            } else {
                state->value = co_await std::move(task);
            }
        } catch (const std::exception &error) {
            state->error = QString::fromUtf8(error.what());
        }
        state->done = true;
    }

    std::shared_ptr<State> m_state;
};

} // namespace ostrel::test
