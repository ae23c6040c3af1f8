/*
 * Loads the balance after the first frame and again on each uncovering, keeps the service's
 * program text from each answer, and opens the balance screen and the three histories by pushing
 * their routes.
 */
#include "screens/affiliate/affiliate_screen.h"

#include "app/navigator.h"
#include "platform/logging.h"
#include "utils/detached_task.h"

namespace ostrel {

AffiliateScreenState::AffiliateScreenState(QObject *parent)
    : AffiliateBalanceState(Loading::AfterFirstFrame, parent) {}

void AffiliateScreenState::routeUncovered() {
    runDetached(loadBalance(), lcUi());
}

void AffiliateScreenState::balanceArrived(const CalculateBalanceMethodData &answer) {
    // No screen data or no text gives an empty string, which hides the space below the cards.
    m_programText = answer.screenData ? answer.screenData->text.value_or(QString()) : QString();
}

void AffiliateScreenState::openBalance() {
    navigator().push(QStringLiteral("/affiliate/balance"));
}

void AffiliateScreenState::openCommissionHistory() {
    navigator().push(QStringLiteral("/affiliate/commission_history"));
}

void AffiliateScreenState::openAgentDetails() {
    navigator().push(QStringLiteral("/affiliate/agent_details"));
}

void AffiliateScreenState::openPayoutHistory() {
    navigator().push(QStringLiteral("/affiliate/payout_history"));
}

} // namespace ostrel
