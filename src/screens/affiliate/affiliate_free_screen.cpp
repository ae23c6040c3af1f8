/*
 * Sends a free account to the purchase screen without any check.
 */
#include "screens/affiliate/affiliate_free_screen.h"

#include "app/navigator.h"

namespace ostrel {

void AffiliateFreeScreenState::openPurchase() {
    navigator().push(QStringLiteral("/purchase"));
}

} // namespace ostrel
