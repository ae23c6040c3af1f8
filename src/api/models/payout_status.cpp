#include "api/models/payout_status.h"

#include "api/models/enum_text.h"

namespace ostrel {

namespace {
constexpr std::array<EnumName<PayoutStatus>, 5> statusNames{{
    {PayoutStatus::Pending, "Pending"},
    {PayoutStatus::Processing, "Processing"},
    {PayoutStatus::Completed, "Completed"},
    {PayoutStatus::Cancelled, "Cancelled"},
    {PayoutStatus::Failed, "Failed"},
}};
} // namespace

QString toText(PayoutStatus status) {
    return enumText("PayoutStatus", statusNames, status);
}

std::optional<PayoutStatus> getPayoutStatusFromString(const std::optional<QString> &text) {
    return enumFromText("PayoutStatus", statusNames, text);
}

} // namespace ostrel
