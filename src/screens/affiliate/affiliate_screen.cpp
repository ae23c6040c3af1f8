#include "screens/affiliate/affiliate_screen.h"

#include "app/navigator.h"
#include "platform/logging.h"
#include "screens/affiliate/affiliate_amounts.h"
#include "screens/affiliate/affiliate_balance_request.h"
#include "utils/detached_task.h"

namespace ostrel {

QString AffiliateScreenState::balanceText() const {
    return dollarsWithCents(m_balance);
}

void AffiliateScreenState::afterFirstFrame() {
    runDetached(loadBalance(), lcUi());
}

void AffiliateScreenState::routeUncovered() {
    runDetached(loadBalance(), lcUi());
}

QCoro::Task<> AffiliateScreenState::loadBalance() {
    if (m_loading) co_return;
    m_loading = true;
    emit balanceChanged();
    const std::optional<CalculateBalanceMethodData> answer = co_await whileShown(requestAffiliateBalance());
    if (!answer) co_return;
    m_loading = false;
    m_balance = answer->balance;
    m_programText = answer->screenData ? answer->screenData->text.value_or(QString()) : QString();
    emit balanceChanged();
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
