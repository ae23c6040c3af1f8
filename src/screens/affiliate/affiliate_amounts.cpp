#include "screens/affiliate/affiliate_amounts.h"

namespace ostrel {

namespace {

constexpr double minimumPayout = 20;

} // namespace

QString withCents(const Number &amount) {
    return QString::number(amount.toDouble(), 'f', 2);
}

QString dollarsWithCents(const Number &amount) {
    return QLatin1Char('$') + withCents(amount);
}

QString dollarsAsReceived(const Number &amount) {
    return QLatin1Char('$') + amount.toString();
}

bool isPayoutAvailable(const Number &balance) {
    // The balance as the screens show it: 19.996 reads "$20.00" and qualifies, 19.994 does not.
    return withCents(balance).toDouble() >= minimumPayout;
}

} // namespace ostrel
