/*
 * Fetches the commissions and their total, applies them to the list and header, and builds each
 * commission's card of name, date, level, ratio, amount and status texts. Unlike the agents list,
 * an answer for a state that is gone or no longer shown ends the refresh as failed.
 */
#include "screens/affiliate_commission_history_screen.h"

#include "app/app.h"
#include "i18n/placeholders.h"
#include "screens/affiliate_history_cards.h"

namespace ostrel {

QVariantMap AffiliateCommissionHistoryScreenState::cardOf(const Commission &commission) {
    QVariantMap card{
        {"name", commission.inviteeUsername.value_or(loc("AffiliateCommissionHistoryScreenAnonymousUser"))},
        {"date", StringHelper::formatDate(commission.createdDate)},
        {"source", levelText(commission.level)},
        {"ratio", ratioText(commission.ratio)},
        {"amount", amountText(commission.amount)},
    };
    // Adds the statusText and statusColor keys that statusTexts builds.
    card.insert(statusTexts(commission.status));
    return card;
}

QCoro::Task<AffiliateHistoryState::RefreshOutcome> AffiliateCommissionHistoryScreenState::fetchAndApply() {
    QPointer self(this);
    std::optional<CommissionList> answer = co_await App().getCommissions();
    // Each of the three checks returns before any member changes, so the held list and total stay
    // as they were.
    if (!self || !isShown() || !answer) co_return RefreshOutcome::Failed;
    m_commissions = std::move(answer->items);
    m_totalCount = answer->totalCount;
    showEntries();
    co_return RefreshOutcome::Completed;
}

std::optional<QList<QVariantMap>> AffiliateCommissionHistoryScreenState::cards() const {
    return cardsOf(m_commissions, &AffiliateCommissionHistoryScreenState::cardOf);
}

QVariantMap AffiliateCommissionHistoryScreenState::header() const {
    // The total fills the localized title's placeholder: a total of 12 is put in as "12".
    return {{"total", fillPlaceholders(loc("AffiliateCommissionHistoryScreenTotalCountTitle"),
                                       {QString::number(m_totalCount)})},
            {"title", loc("AffiliateCommissionHistoryScreenListHeaderTitle")}};
}

} // namespace ostrel
