/*
 * A balance screen that shows loading from its first frame, with an amount text without "$" and
 * the payout link.
 */
#include "screens/affiliate/affiliate_balance_screen.h"

#include "app/navigator.h"
#include "screens/affiliate/affiliate_amounts.h"

namespace ostrel {

AffiliateBalanceScreenState::AffiliateBalanceScreenState(QObject *parent)
    : AffiliateBalanceState(Loading::AtFirst, parent) {}

QString AffiliateBalanceScreenState::balanceText() const {
    return withCents(balance());
}

void AffiliateBalanceScreenState::openPayout() {
    // The rounded balance is checked again here, so a call while the button is disabled does
    // nothing.
    if (isPayoutAvailable()) navigator().push(QStringLiteral("/affiliate/payout"));
}

} // namespace ostrel
