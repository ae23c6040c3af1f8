#pragma once
// Runs the service's operations on the engine one after another, in the order they asked: a request that
// arrives while the engine restarts waits for the restart, and then sees what it left. Every turn is
// given back when its holder goes out of scope.
//
//     const OperationQueue::Turn turn = co_await m_queue.take();
//     ... restart the engine ...

#include <QCoroTask>
#include <QObject>
#include <deque>

namespace ostrel::service {

class OperationQueue : public QObject {
    Q_OBJECT
public:
    class Turn {
    public:
        explicit Turn(OperationQueue *queue) : m_queue(queue) {}
        Turn(Turn &&other) noexcept : m_queue(std::exchange(other.m_queue, nullptr)) {}
        Turn(const Turn &) = delete;
        Turn &operator=(const Turn &) = delete;
        Turn &operator=(Turn &&) = delete;
        ~Turn() {
            if (m_queue) m_queue->giveBack();
        }

    private:
        OperationQueue *m_queue;
    };

    // Completes when every turn taken before has been given back.
    QCoro::Task<Turn> take();
    // No turn is held, and nobody waits for one.
    bool isIdle() const { return !m_busy && m_serving == m_nextTicket; }

signals:
    void turnGivenBack();

private:
    void giveBack();

    bool m_busy = false;
    quint64 m_nextTicket = 0; // the ticket the next caller of take() receives
    quint64 m_serving = 0;    // the ticket whose turn it is
};

// Runs `task` to its end without anyone waiting for it; a failure that escapes it is logged.
void runInBackground(QCoro::Task<> task);

} // namespace ostrel::service
