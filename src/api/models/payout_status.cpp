/*
 * Maps payout statuses, which commissions also use, to "PayoutStatus.<name>" text and back through
 * one shared table.
 */
#include "api/models/payout_status.h"

#include "api/models/enum_text.h"

namespace ostrel {

namespace {
// Declared order decides which value enumFromText answers first.
constexpr std::array<EnumName<PayoutStatus>, 5> payoutStatusNames{{
    {PayoutStatus::Pending, "Pending"},
    {PayoutStatus::Processing, "Processing"},
    {PayoutStatus::Completed, "Completed"},
    {PayoutStatus::Cancelled, "Cancelled"},
    {PayoutStatus::Failed, "Failed"},
}};
} // namespace

QString toText(PayoutStatus status) {
    return enumText("PayoutStatus", payoutStatusNames, status);
}

std::optional<PayoutStatus> getPayoutStatusFromString(const std::optional<QString> &text) {
    // There is no fallback: an unknown or absent status gives none.
    return enumFromText("PayoutStatus", payoutStatusNames, text);
}

} // namespace ostrel
