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
    return balance.toDouble() >= minimumPayout;
}

} // namespace ostrel
