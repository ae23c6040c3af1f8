#pragma once
// The state of a payout request, and of a commission.

#include <QString>
#include <optional>

namespace ostrel {

enum class PayoutStatus { Pending, Processing, Completed, Cancelled, Failed };

// "PayoutStatus.Pending", ...
QString toText(PayoutStatus status);
// Case-insensitive on the value's name; anything else, or none, gives none.
std::optional<PayoutStatus> getPayoutStatusFromString(const std::optional<QString> &text);

} // namespace ostrel
