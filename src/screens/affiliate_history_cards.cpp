/*
 * Turns optional service values into card texts; each helper gives an empty string when the value
 * is absent.
 */
#include "screens/affiliate_history_cards.h"

#include "screens/affiliate_amounts.h"

namespace ostrel {

QVariantMap statusTexts(const std::optional<PayoutStatus> &status) {
    const PayoutStatusLook look = StringHelper::buildStatus(status);
    // An invalid colour gives an empty name, read as the default text colour.
    return {{"statusText", look.text}, {"statusColor", look.color.isValid() ? look.color.name() : QString()}};
}

QString amountText(const std::optional<Number> &amount) {
    return amount ? dollarsAsReceived(*amount) : QString();
}

QString levelText(const std::optional<qint64> &level) {
    return level ? StringHelper::formatLevel(int(*level)) : QString();
}

QString ratioText(const std::optional<double> &ratio) {
    return ratio ? StringHelper::formatRatio(*ratio) : QString();
}

} // namespace ostrel
