/*
 * Builds the payout history cards for the shared history screen: fetchAndApply awaits the payouts
 * and stores them, and cards maps the stored list through cardOf, so an absent answer stays
 * absent.
 */
#include "screens/affiliate_payout_history_screen.h"

#include "app/app.h"
#include "i18n/placeholders.h"
#include "screens/affiliate_history_cards.h"

namespace ostrel {

QVariantMap AffiliatePayoutHistoryScreenState::cardOf(const Payout &payout) {
    QVariantMap card{
        {"title", fillPlaceholders(loc("AffiliatePayoutHistoryScreenNumberLabelText"),
                                   {payout.number.value_or(QString())})},
        {"time", StringHelper::formatDate(payout.createdDate)},
        {"account", payout.account.value_or(QString())},
        {"bank", payout.bank.value_or(QString())},
        {"payee", payout.payee.value_or(QString())},
        {"amount", amountText(payout.amount)},
    };
    card.insert(statusTexts(payout.status));
    return card;
}

QCoro::Task<AffiliateHistoryState::RefreshOutcome> AffiliatePayoutHistoryScreenState::fetchAndApply() {
    // The guard shows whether this state was destroyed during the await. Without it, the member
    // writes after the await could touch an object that no longer exists.
    QPointer self(this);
    std::optional<QList<Payout>> answer = co_await App().getPayouts();
    // An answer that arrives after the screen closed is dropped, yet the refresh still reports
    // Completed.
    if (self && isShown()) {
        m_payouts = std::move(answer);
        showEntries();
    }
    co_return RefreshOutcome::Completed;
}

std::optional<QList<QVariantMap>> AffiliatePayoutHistoryScreenState::cards() const {
    return cardsOf(m_payouts, &AffiliatePayoutHistoryScreenState::cardOf);
}

} // namespace ostrel
