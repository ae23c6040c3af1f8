#pragma once
// The balance request of the affiliate screens. The facade completes with none when no address of the
// service answered and raises the service's refusal; the screens treat both alike (the spinner stays),
// so the refusal is logged here and folded into none.

#include "api/response/calculate_balance_method_data.h"

#include <QCoroTask>
#include <optional>

namespace ostrel {

QCoro::Task<std::optional<CalculateBalanceMethodData>> requestAffiliateBalance();

} // namespace ostrel
