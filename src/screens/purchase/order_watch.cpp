/*
 * Runs one detached polling loop per start, known by a watch number. Each period it launches at
 * most one order query, and both the loop and the answer compare their number with m_watch, so
 * stale loops end and late answers are dropped.
 */
#include "screens/purchase/order_watch.h"

#include "api/models/order.h"
#include "app/app.h"
#include "common/base_state.h"
#include "platform/clock.h"
#include "platform/logging.h"
#include "platform/timings.h"
#include "utils/detached_task.h"

#include <QPointer>

namespace ostrel {

OrderWatch::OrderWatch(QObject *parent) : QObject(parent) {}

void OrderWatch::start(const QString &orderUid) {
    m_orderUid = orderUid;
    // Each start takes a fresh number, so a loop left from an earlier start sees m_watch differ
    // when it next wakes and returns.
    m_watch = ++m_watchesStarted;
    runDetached(run(*m_watch), lcUi());
}

void OrderWatch::stop() {
    m_watch.reset(); // the running watch sees it when it wakes, and ends
}

QCoro::Task<> OrderWatch::run(quint64 watch) {
    const QPointer self(this);
    while (true) {
        co_await clock().sleep(timings().orderWatchPeriod);
        if (!self || m_watch != watch) co_return;
        periodEnded(watch);
    }
}

void OrderWatch::periodEnded(quint64 watch) {
    if (m_querying) return;
    // m_queryCount is never reset by start, so the limit counts queries across every order this
    // object has watched.
    if (m_queryCount >= maxQueries) {
        stop();
        return;
    }
    m_querying = true;
    ++m_queryCount;
    runDetached(query(watch, m_orderUid), lcUi());
}

QCoro::Task<> OrderWatch::query(quint64 watch, QString orderUid) {
    const QPointer self(this);
    std::optional<Order> order;
    try {
        order = co_await App().getOrder(orderUid);
    } catch (const std::exception &error) {
        BaseState::reportUnexpected(error, "The order could not be checked");
    }
    if (!self) co_return;
    m_querying = false;
    if (order && m_watch == watch) answered(*order);
}

void OrderWatch::answered(const Order &order) {
    if (order.status == OrderStatus::Completed) {
        stop();
        emit completed();
    } else if (order.status == OrderStatus::Failed) {
        stop();
        emit failed();
    }
}

} // namespace ostrel
