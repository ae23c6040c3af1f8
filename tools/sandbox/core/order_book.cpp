/*
 * Stores orders in the orders table and moves each one from Pending to Completed or Failed exactly
 * once. Completion extends the buyer's PRO time through AccountBook and credits the referrers
 * through AffiliateLedger.
 */
#include "core/order_book.h"

#include "core/secrets.h"

#include <QSqlQuery>

namespace ostrel::sandbox {

OrderBook::OrderBook(SandboxDatabase &db, AccountBook &accounts, AffiliateLedger &ledger,
                     std::function<qint64()> nowMs)
    : m_db(db), m_accounts(accounts), m_ledger(ledger), m_nowMs(std::move(nowMs)) {}

OrderRecord OrderBook::create(const QString &accountUid, const PaymentPlanOffer &plan,
                              const PaymentMethodOffer &method) {
    // The amount is copied from the plan's total when the order is created, and the status starts
    // as Pending.
    OrderRecord order{randomCode(20), accountUid,      plan.uid,
                      method.uid,     plan.totalCents, QStringLiteral("Pending"),
                      m_nowMs()};
    m_db.run(
        QStringLiteral("INSERT INTO orders (uid, account_uid, plan_uid, method_uid, amount_cents, status, "
                       "created_date) VALUES (?, ?, ?, ?, ?, ?, ?)"),
        {order.uid, order.accountUid, order.planUid, order.methodUid, order.amountCents, order.status,
         order.createdDate});
    return order;
}

std::optional<OrderRecord> OrderBook::byUid(const QString &uid) {
    QSqlQuery row =
        m_db.run(QStringLiteral("SELECT uid, account_uid, plan_uid, method_uid, amount_cents, status, "
                                "created_date FROM orders WHERE uid = ?"),
                 {uid});
    if (!row.next()) return std::nullopt;
    return OrderRecord{row.value(0).toString(),  row.value(1).toString(), row.value(2).toString(),
                       row.value(3).toString(),  row.value(4).toInt(),    row.value(5).toString(),
                       row.value(6).toLongLong()};
}

bool OrderBook::settle(const QString &uid, const QString &status) {
    const QSqlQuery update = m_db.run(
        QStringLiteral("UPDATE orders SET status = ? WHERE uid = ? AND status = 'Pending'"), {status, uid});
    return update.numRowsAffected() == 1;
}

bool OrderBook::complete(const QString &uid) {
    const auto order = byUid(uid);
    const auto plan = order ? paymentPlan(order->planUid) : std::nullopt;
    // The order is settled before PRO is extended and referrers are paid, so a repeated complete
    // returns false without crediting twice. An unknown order or plan returns false and leaves the
    // order Pending.
    if (!plan || !settle(uid, QStringLiteral("Completed"))) return false;
    m_accounts.extendPro(order->accountUid, plan->days);
    m_ledger.creditReferrers(order->accountUid, order->amountCents);
    return true;
}

bool OrderBook::fail(const QString &uid) {
    return settle(uid, QStringLiteral("Failed"));
}

} // namespace ostrel::sandbox
