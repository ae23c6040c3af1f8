/*
 * Fills the base history screen's hooks for commissions. The header texts come from the kept total
 * and the rows from the kept commissions.
 */
#include "screens/affiliate/affiliate_commission_history_screen.h"

#include "app/app.h"

namespace ostrel {

QString AffiliateCommissionHistoryScreenState::headerTotal() const {
    return fillPlaceholders(loc("AffiliateCommissionHistoryScreenTotalCountTitle"),
                            {QString::number(m_totalCount)});
}

QString AffiliateCommissionHistoryScreenState::headerTitle() const {
    return loc("AffiliateCommissionHistoryScreenListHeaderTitle");
}

QCoro::Task<AffiliateHistoryState::RefreshOutcome> AffiliateCommissionHistoryScreenState::fetchAndApply() {
    std::optional<CommissionList> answer = co_await whileShown(App().getCommissions());
    // A failure returns before anything changes, so the last list and total stay; headerChanged is
    // emitted after the new rows are shown.
    if (!answer) co_return RefreshOutcome::Failed;
    m_commissions = std::move(answer->items);
    m_totalCount = answer->totalCount;
    showEntries();
    emit headerChanged();
    co_return RefreshOutcome::Completed;
}

void AffiliateCommissionHistoryScreenState::showEntries() {
    m_entries.show(m_commissions);
}

} // namespace ostrel
