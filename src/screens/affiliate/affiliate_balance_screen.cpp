#include "screens/affiliate/affiliate_balance_screen.h"

#include "app/navigator.h"
#include "platform/logging.h"
#include "screens/affiliate/affiliate_amounts.h"
#include "screens/affiliate/affiliate_balance_request.h"
#include "utils/detached_task.h"

namespace ostrel {

QString AffiliateBalanceScreenState::balanceText() const {
    return withCents(m_balance);
}

bool AffiliateBalanceScreenState::isPayoutEnabled() const {
    return isPayoutAvailable(m_balance);
}

void AffiliateBalanceScreenState::openPayout() {
    if (isPayoutEnabled()) navigator().push(QStringLiteral("/affiliate/payout"));
}

void AffiliateBalanceScreenState::afterFirstFrame() {
    runDetached(loadBalance(), lcUi());
}

QCoro::Task<> AffiliateBalanceScreenState::loadBalance() {
    const std::optional<CalculateBalanceMethodData> answer = co_await whileShown(requestAffiliateBalance());
    if (!answer) co_return;
    m_balance = answer->balance;
    m_loading = false;
    emit balanceChanged();
}

} // namespace ostrel
