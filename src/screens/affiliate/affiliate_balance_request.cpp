/*
 * Returns the facade's balance answer, or none after logging an ApiError; any other exception
 * reaches the caller.
 */
#include "screens/affiliate/affiliate_balance_request.h"

#include "api/api_error.h"
#include "app/app.h"
#include "platform/logging.h"

namespace ostrel {

QCoro::Task<std::optional<CalculateBalanceMethodData>> requestAffiliateBalance() {
    try {
        co_return co_await App().calculateAvailablePayoutBalance();
    } catch (const ApiError &error) {
        qCWarning(lcUi).noquote() << "The affiliate balance was refused:" << error.what();
    }
    co_return std::nullopt;
}

} // namespace ostrel
