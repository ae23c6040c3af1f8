/*
 * Turns the optional fields of a history entry into display texts, with a missing value giving an
 * empty text.
 */
#include "screens/affiliate/affiliate_history_cards.h"

#include "screens/affiliate/affiliate_amounts.h"
#include "utils/string_helper.h"

namespace ostrel {

QString statusText(const std::optional<PayoutStatus> &status) {
    return StringHelper::buildStatus(status).text;
}

QString statusColor(const std::optional<PayoutStatus> &status) {
    // An invalid colour from buildStatus becomes an empty name, which the card takes as its
    // default text colour.
    const QColor color = StringHelper::buildStatus(status).color;
    return color.isValid() ? color.name() : QString();
}

QString amountText(const std::optional<Number> &amount) {
    return amount ? dollarsAsReceived(*amount) : QString();
}

QString levelText(const std::optional<qint64> &level) {
    return level ? StringHelper::formatLevel(*level) : QString();
}

QString ratioText(const std::optional<double> &ratio) {
    return ratio ? StringHelper::formatRatio(*ratio) : QString();
}

} // namespace ostrel
