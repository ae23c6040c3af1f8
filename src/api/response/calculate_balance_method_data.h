#pragma once
// The affiliate balance available for a payout, with the text of the affiliate screens.

#include "api/json_reader.h"
#include "api/models/affiliate_data.h"

#include <optional>

namespace ostrel {

struct CalculateBalanceMethodData {
    Number balance{}; // 0 when the service sends none
    std::optional<AffiliateData> screenData{};
};

} // namespace ostrel
