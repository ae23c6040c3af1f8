#pragma once
// Texts shared by the cards of the affiliate history lists. A value the service left out shows as an
// empty text.

#include "api/json_reader.h"
#include "api/models/payout_status.h"
#include "utils/string_helper.h"

#include <QList>
#include <QVariantMap>
#include <optional>

namespace ostrel {

// "statusText" and "statusColor" (a colour name, or empty for the default text colour).
QVariantMap statusTexts(const std::optional<PayoutStatus> &status);
// "$" and the amount as received.
QString amountText(const std::optional<Number> &amount);
// The level's text ("1st", "4th").
QString levelText(const std::optional<qint64> &level);
// The ratio as a whole percentage ("5%").
QString ratioText(const std::optional<double> &ratio);

// The cards of `records` made by `cardOf`; none stays none.
template <typename Record, typename CardOf>
std::optional<QList<QVariantMap>> cardsOf(const std::optional<QList<Record>> &records, CardOf cardOf) {
    if (!records) return std::nullopt;
    QList<QVariantMap> cards;
    for (const Record &record : *records)
        cards.append(cardOf(record));
    return cards;
}

} // namespace ostrel
