#pragma once
// How the affiliate screens write money, and the balance from which a payout can be asked for.
//
//     dollarsWithCents(Number(7.5))   // "$7.50": balances
//     dollarsAsReceived(Number(10))   // "$10":   amounts in the history lists, as the service wrote them
//     isPayoutAvailable(Number(20))   // true

#include "api/json_reader.h"

#include <QString>

namespace ostrel {

// The amount rounded to exactly two decimals: "7.50".
QString withCents(const Number &amount);
// "$" and withCents: "$7.50".
QString dollarsWithCents(const Number &amount);
// "$" and the amount's own decimal text: an integer without a fraction, nothing rounded.
QString dollarsAsReceived(const Number &amount);
// A payout can be asked for from a balance of 20 on (20 itself included), rounded to cents as shown.
bool isPayoutAvailable(const Number &balance);

} // namespace ostrel
