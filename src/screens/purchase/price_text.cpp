#include "screens/purchase/price_text.h"

#include "common/base_state.h"
#include "i18n/placeholders.h"

#include <array>
#include <charconv>
#include <cmath>

namespace ostrel {

QString formatPrice(double price) {
    // Fixed notation, shortest digits that read back as the same double: no exponent for any price.
    std::array<char, 400> digits{};
    const auto result =
        std::to_chars(digits.data(), digits.data() + digits.size(), price, std::chars_format::fixed);
    QString text = QString::fromLatin1(digits.data(), result.ptr - digits.data());
    if (std::isfinite(price) && !text.contains(u'.')) text += QStringLiteral(".0");
    return text;
}

QString totalPriceText(double price) {
    return fillPlaceholders(BaseState::loc("PurchaseScreenPriceAmountTotalTemplate"), {formatPrice(price)});
}

QString perDayPriceText(double price) {
    return fillPlaceholders(BaseState::loc("PurchaseScreenPriceAmountPerDayTemplate"), {formatPrice(price)});
}

} // namespace ostrel
