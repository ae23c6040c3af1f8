#include "core/operation_queue.h"

#include "core/service_log.h"

#include <QCoroSignal>

namespace ostrel::service {

namespace {

QCoro::Task<> logFailure(QCoro::Task<> task) {
    try {
        co_await std::move(task);
    } catch (const std::exception &error) {
        qCCritical(lcService) << "An operation failed:" << error.what();
    }
}

} // namespace

QCoro::Task<OperationQueue::Turn> OperationQueue::take() {
    const quint64 ticket = m_nextTicket++;
    while (ticket != m_serving || m_busy)
        co_await qCoro(this, &OperationQueue::turnGivenBack);
    m_busy = true;
    co_return Turn(this);
}

void OperationQueue::giveBack() {
    m_busy = false;
    ++m_serving;
    // The next holder resumes on a later turn of the event loop, not inside the destructor of this turn.
    QMetaObject::invokeMethod(
        this, [this] { emit turnGivenBack(); }, Qt::QueuedConnection);
}

void runInBackground(QCoro::Task<> task) {
    // The task runs on by itself: QCoro keeps a started coroutine alive without its Task object.
    [[maybe_unused]] QCoro::Task<> detached = logFailure(std::move(task));
}

} // namespace ostrel::service
