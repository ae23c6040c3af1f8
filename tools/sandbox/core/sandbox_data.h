#pragma once
// Everything the sandbox keeps, in one SQLite file: accounts, orders and the affiliate ledger.

#include "core/account_book.h"
#include "core/affiliate_ledger.h"
#include "core/order_book.h"
#include "core/sandbox_database.h"

#include <functional>

namespace ostrel::sandbox {

struct SandboxData {
    SandboxData(const QString &dataDir, std::function<qint64()> nowMs);

    std::function<qint64()> nowMs;
    SandboxDatabase db;
    AccountBook accounts;
    AffiliateLedger ledger;
    OrderBook orders;
};

} // namespace ostrel::sandbox
