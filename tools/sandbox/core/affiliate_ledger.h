#pragma once
// The affiliate program: commissions paid up the referral chain, the payable balance and payouts.

#include "core/account_book.h"
#include "core/sandbox_database.h"

#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace ostrel::sandbox {

struct CommissionRecord {
    QString inviteeUsername;
    int level = 0;
    double ratio = 0;
    int amountCents = 0;
    QString status;
    qint64 createdDate = 0;
};

struct PayoutRecord {
    qint64 number = 0;
    QString bank;
    QString payee;
    QString account;
    QString comment;
    int amountCents = 0;
    QString status;
    qint64 createdDate = 0;
};

struct InviteeRecord {
    QString username;
    int level = 0;
    double ratio = 0;
    qint64 createdDate = 0;
};

class AffiliateLedger {
public:
    AffiliateLedger(SandboxDatabase &db, AccountBook &accounts, std::function<qint64()> nowMs);

    // Credits the referrers of `buyerUid`, up to three levels, with their share of a completed purchase.
    void creditReferrers(const QString &buyerUid, int amountCents);
    // What has been earned and not yet asked to be paid out.
    int balanceCents(const QString &uid);
    // Creates a payout of the whole balance; none when the balance is below the minimum payout.
    std::optional<qint64> requestPayout(const QString &uid, const QString &bank, const QString &payee,
                                        const QString &account);
    // The sandbox's admin ends `uid`'s open payouts ("Pending" or "Processing") with `status`
    // ("Completed", "Cancelled" or "Failed"), and the commissions they carry with them.
    void endOpenPayouts(const QString &uid, const QString &status);
    // ... and the commissions not yet in a payout ("Cancelled" or "Failed": no longer payable).
    void endPendingCommissions(const QString &uid, const QString &status);
    QList<PayoutRecord> payouts(const QString &uid);
    QList<CommissionRecord> commissions(const QString &uid);
    // Everyone who joined through `uid`'s code, and through theirs, down to three levels.
    QList<InviteeRecord> invitees(const QString &uid);

private:
    SandboxDatabase &m_db;
    AccountBook &m_accounts;
    std::function<qint64()> m_nowMs;
};

} // namespace ostrel::sandbox
