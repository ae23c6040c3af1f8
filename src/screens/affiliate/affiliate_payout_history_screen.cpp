/*
 * Awaits the payouts while the screen is shown, stores whatever came and shows it; the refresh
 * always ends as completed.
 */
#include "screens/affiliate/affiliate_payout_history_screen.h"

#include "app/app.h"

namespace ostrel {

QCoro::Task<AffiliateHistoryState::RefreshOutcome> AffiliatePayoutHistoryScreenState::fetchAndApply() {
    std::optional<QList<Payout>> answer = co_await whileShown(App().getPayouts());
    // No answer stores nullopt, so show() puts back the blank entry.
    m_payouts = std::move(answer);
    showEntries();
    co_return RefreshOutcome::Completed;
}

void AffiliatePayoutHistoryScreenState::showEntries() {
    m_entries.show(m_payouts);
}

} // namespace ostrel
