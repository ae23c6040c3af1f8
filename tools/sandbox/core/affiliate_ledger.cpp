/*
 * Keeps the affiliate books in the commissions and payouts tables. A completed purchase adds
 * Pending commissions for each referrer up the buyer's chain, and those Pending rows sum to the
 * payable balance. A payout request moves all of them to Processing under the new payout's number,
 * and the admin later ends open payouts or pending commissions with a final status. Account
 * lookups go through AccountBook, and every timestamp comes from the injected clock.
 */
#include "core/affiliate_ledger.h"

#include "core/sandbox_catalogue.h"

#include <QSet>
#include <QSqlQuery>
#include <cmath>

namespace ostrel::sandbox {

AffiliateLedger::AffiliateLedger(SandboxDatabase &db, AccountBook &accounts, std::function<qint64()> nowMs)
    : m_db(db), m_accounts(accounts), m_nowMs(std::move(nowMs)) {}

// Walks up the chain from the buyer's referrer, one level per step, writing one Pending commission
// per referrer. The loop ends at the level limit, at an account with no referrer, or at an account
// already credited in this call. A referrer uid with no account stops the whole walk, so nobody
// above it is credited.
void AffiliateLedger::creditReferrers(const QString &buyerUid, int amountCents) {
    const auto buyer = m_accounts.byUid(buyerUid);
    if (!buyer) return;
    // Referral chains may loop (A binds B's code after B bound A's): each account is paid once at most.
    QSet<QString> seen{buyerUid};
    QString referrerUid = buyer->referrerUid;
    for (int level = 1; level <= kMaxCommissionLevel && !referrerUid.isEmpty() && !seen.contains(referrerUid);
         ++level) {
        const auto referrer = m_accounts.byUid(referrerUid);
        if (!referrer) return;
        seen.insert(referrerUid);
        const double ratio = commissionRatio(level);
        // The amount is rounded to the nearest cent: with a ratio of 0.1, a 999-cent purchase
        // gives lround(99.9) = 100 cents. The buyer's username, not its uid, is stored for the
        // commission listings.
        m_db.run(QStringLiteral(
                     "INSERT INTO commissions (account_uid, invitee_username, level, ratio, amount_cents, "
                     "status, created_date) VALUES (?, ?, ?, ?, ?, 'Pending', ?)"),
                 {referrerUid, buyer->username, level, ratio,
                  static_cast<int>(std::lround(amountCents * ratio)), m_nowMs()});
        referrerUid = referrer->referrerUid;
    }
}

int AffiliateLedger::balanceCents(const QString &uid) {
    // COALESCE turns the empty sum into 0 when the account has no Pending commissions. Commissions
    // already moved into a payout are no longer Pending and are not counted.
    const auto sum = m_db.value(QStringLiteral("SELECT COALESCE(SUM(amount_cents), 0) FROM commissions "
                                               "WHERE account_uid = ? AND status = 'Pending'"),
                                {uid});
    return sum ? sum->toInt() : 0;
}

std::optional<qint64> AffiliateLedger::requestPayout(const QString &uid, const QString &bank,
                                                     const QString &payee, const QString &account) {
    const int balance = balanceCents(uid);
    if (balance < kMinimumPayoutCents) return std::nullopt;
    // The payout row is inserted first because its auto-assigned number, read back through
    // lastInsertId, is what tags the commissions it pays.
    const QSqlQuery insert =
        m_db.run(QStringLiteral(
                     "INSERT INTO payouts (account_uid, bank, payee, account, comment, amount_cents, status, "
                     "created_date) VALUES (?, ?, ?, ?, ?, ?, 'Pending', ?)"),
                 {uid, bank, payee, account, QStringLiteral("Requested in the sandbox"), balance, m_nowMs()});
    const qint64 number = insert.lastInsertId().toLongLong();
    // Moving every Pending commission to Processing empties the balance, so a second request right
    // after this one is refused until new commissions arrive.
    m_db.run(QStringLiteral("UPDATE commissions SET status = 'Processing', payout_number = ? "
                            "WHERE account_uid = ? AND status = 'Pending'"),
             {number, uid});
    return number;
}

void AffiliateLedger::endOpenPayouts(const QString &uid, const QString &status) {
    const QString open = QStringLiteral("status IN ('Pending', 'Processing')");
    // Commissions are updated before payouts because the subquery finds payouts by their open
    // status. Once the payouts were ended it would find none, and their commissions would stay
    // Processing.
    m_db.run(QStringLiteral("UPDATE commissions SET status = ? WHERE account_uid = ? AND payout_number IN "
                            "(SELECT number FROM payouts WHERE account_uid = ? AND %1)")
                 .arg(open),
             {status, uid, uid});
    m_db.run(QStringLiteral("UPDATE payouts SET status = ? WHERE account_uid = ? AND %1").arg(open),
             {status, uid});
}

void AffiliateLedger::endPendingCommissions(const QString &uid, const QString &status) {
    m_db.run(QStringLiteral("UPDATE commissions SET status = ? WHERE account_uid = ? AND status = 'Pending'"),
             {status, uid});
}

// Newest payout first, by descending number.
QList<PayoutRecord> AffiliateLedger::payouts(const QString &uid) {
    QSqlQuery rows =
        m_db.run(QStringLiteral("SELECT number, bank, payee, account, comment, amount_cents, status, "
                                "created_date FROM payouts WHERE account_uid = ? ORDER BY number DESC"),
                 {uid});
    QList<PayoutRecord> list;
    while (rows.next())
        list.append({rows.value(0).toLongLong(), rows.value(1).toString(), rows.value(2).toString(),
                     rows.value(3).toString(), rows.value(4).toString(), rows.value(5).toInt(),
                     rows.value(6).toString(), rows.value(7).toLongLong()});
    return list;
}

QList<CommissionRecord> AffiliateLedger::commissions(const QString &uid) {
    QSqlQuery rows =
        m_db.run(QStringLiteral("SELECT invitee_username, level, ratio, amount_cents, status, "
                                "created_date FROM commissions WHERE account_uid = ? ORDER BY id DESC"),
                 {uid});
    QList<CommissionRecord> list;
    while (rows.next())
        list.append({rows.value(0).toString(), rows.value(1).toInt(), rows.value(2).toDouble(),
                     rows.value(3).toInt(), rows.value(4).toString(), rows.value(5).toLongLong()});
    return list;
}

// Breadth-first walk down the referral tree: each pass collects the invitees of the previous
// level, so with A inviting B and B inviting C, B is listed at depth 1 and C at depth 2. `seen`
// starts with `uid` itself and keeps a loop or a repeat from listing an account twice.
QList<InviteeRecord> AffiliateLedger::invitees(const QString &uid) {
    QList<InviteeRecord> list;
    QSet<QString> seen{uid};
    QStringList level{uid};
    for (int depth = 1; depth <= kMaxCommissionLevel && !level.isEmpty(); ++depth) {
        QStringList next;
        for (const QString &parent : level) {
            for (const AccountRecord &invitee : m_accounts.invitedBy(parent)) {
                if (seen.contains(invitee.uid)) continue;
                seen.insert(invitee.uid);
                next.append(invitee.uid);
                list.append({invitee.username, depth, commissionRatio(depth), invitee.createdDate});
            }
        }
        level = next;
    }
    return list;
}

} // namespace ostrel::sandbox
