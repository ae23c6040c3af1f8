#pragma once
// Texts shared by the cards of the affiliate history lists. A value the service left out shows as an
// empty text.

#include "api/json_reader.h"
#include "api/models/payout_status.h"

#include <QString>
#include <optional>

namespace ostrel {

QString statusText(const std::optional<PayoutStatus> &status);
// A colour name, or empty for the default text colour.
QString statusColor(const std::optional<PayoutStatus> &status);
// "$" and the amount as received.
QString amountText(const std::optional<Number> &amount);
// The level's text ("1st", "4th").
QString levelText(const std::optional<qint64> &level);
// The ratio as a whole percentage ("5%").
QString ratioText(const std::optional<double> &ratio);

} // namespace ostrel
