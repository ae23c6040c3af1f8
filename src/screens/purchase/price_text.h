#pragma once
// How prices read on the purchase screen: the shortest decimal text that reads back as the same number,
// always with a fractional part (10 → "10.0", 9.99 → "9.99"), put into the catalogue's templates.
//
//     totalPriceText(12.5)   // "$12.5"
//     perDayPriceText(0.43)  // "$0.43 per day" in English

#include <QString>

namespace ostrel {

QString formatPrice(double price);
// "${0}" with the price, the same in every language.
QString totalPriceText(double price);
// "${0} per day" in the current language.
QString perDayPriceText(double price);

} // namespace ostrel
