#pragma once
// Purchase orders: created by an upgrade request, settled on the sandbox's payment page.

#include "core/account_book.h"
#include "core/affiliate_ledger.h"
#include "core/sandbox_catalogue.h"
#include "core/sandbox_database.h"

#include <QString>
#include <functional>
#include <optional>

namespace ostrel::sandbox {

struct OrderRecord {
    QString uid;
    QString accountUid;
    QString planUid;
    QString methodUid;
    int amountCents = 0;
    QString status; // "Pending", "Completed" or "Failed"
    qint64 createdDate = 0;
};

class OrderBook {
public:
    OrderBook(SandboxDatabase &db, AccountBook &accounts, AffiliateLedger &ledger,
              std::function<qint64()> nowMs);

    OrderRecord create(const QString &accountUid, const PaymentPlanOffer &plan,
                       const PaymentMethodOffer &method);
    std::optional<OrderRecord> byUid(const QString &uid);
    // A pending order only: completing turns the buyer PRO for the plan's days and pays the referrers.
    bool complete(const QString &uid);
    bool fail(const QString &uid);

private:
    bool settle(const QString &uid, const QString &status);

    SandboxDatabase &m_db;
    AccountBook &m_accounts;
    AffiliateLedger &m_ledger;
    std::function<qint64()> m_nowMs;
};

} // namespace ostrel::sandbox
