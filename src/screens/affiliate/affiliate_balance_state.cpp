/*
 * Loads the balance through loadBalance after the first frame and on each retry. m_requesting
 * drops calls that overlap a request, and balanceChanged is emitted once at the start and once
 * with the outcome.
 */
#include "screens/affiliate/affiliate_balance_state.h"

#include "api/api_error.h"
#include "app/app.h"
#include "platform/logging.h"
#include "screens/affiliate/affiliate_amounts.h"
#include "utils/detached_task.h"

namespace ostrel {

// With AfterFirstFrame, m_loading stays false until loadBalance sets it.
AffiliateBalanceState::AffiliateBalanceState(Loading loading, QObject *parent)
    : BaseState(parent), m_loading(loading == Loading::AtFirst) {}

QString AffiliateBalanceState::balanceText() const {
    return dollarsWithCents(m_balance);
}

bool AffiliateBalanceState::isPayoutAvailable() const {
    return ostrel::isPayoutAvailable(m_balance);
}

void AffiliateBalanceState::afterFirstFrame() {
    runDetached(loadBalance(), lcUi());
}

void AffiliateBalanceState::retryBalance() {
    runDetached(loadBalance(), lcUi());
}

QCoro::Task<> AffiliateBalanceState::loadBalance() {
    // An ignored call emits nothing, so a retry during a request leaves the shown state unchanged.
    if (m_requesting) co_return;
    m_requesting = true;
    m_loading = true;
    m_failed = false;
    emit balanceChanged();
    std::optional<CalculateBalanceMethodData> answer;
    try {
        answer = co_await whileShown(App().calculateAvailablePayoutBalance());
    } catch (const ApiError &error) {
        qCWarning(lcUi).noquote() << "The affiliate balance was refused:" << error.what();
    }
    m_requesting = false;
    m_loading = false;
    // A failure keeps the previous balance. Only an answer replaces it, and it reaches
    // balanceArrived before the notification.
    m_failed = !answer;
    if (answer) {
        m_balance = answer->balance;
        balanceArrived(*answer);
    }
    emit balanceChanged();
}

} // namespace ostrel
