#pragma once
// The user's payout requests (route "/affiliate/payout_history"). Its rule: an answer replaces the list
// (no answer returns it to the blank state), and the refresh ends as completed.

#include "api/models/payout.h"
#include "i18n/placeholders.h"
#include "screens/affiliate/affiliate_history_cards.h"
#include "screens/affiliate/affiliate_history_state.h"
#include "utils/string_helper.h"

namespace ostrel {

class AffiliatePayoutHistoryScreenState : public ostrel::AffiliateHistoryState {
    Q_OBJECT
    QML_ELEMENT

public:
    using AffiliateHistoryState::AffiliateHistoryState;

    // Roles of a payout: "title" ("No.<number>"), "time", "account", "bank", "payee", "statusText",
    // "statusColor" (empty for the default colour), "amount".
    ListModelBase *entries() override { return &m_entries; }

protected:
    QCoro::Task<RefreshOutcome> fetchAndApply() override;
    void showEntries() override;

private:
    std::optional<QList<Payout>> m_payouts;
    HistoryModel<Payout> m_entries{
        {
            {"title",
             [](const Payout &payout) {
                 return fillPlaceholders(loc("AffiliatePayoutHistoryScreenNumberLabelText"),
                                         {payout.number.value_or(QString())});
             }},
            {"time", [](const Payout &payout) { return StringHelper::formatDate(payout.createdDate); }},
            {"account", [](const Payout &payout) { return payout.account.value_or(QString()); }},
            {"bank", [](const Payout &payout) { return payout.bank.value_or(QString()); }},
            {"payee", [](const Payout &payout) { return payout.payee.value_or(QString()); }},
            {"statusText", [](const Payout &payout) { return statusText(payout.status); }},
            {"statusColor", [](const Payout &payout) { return statusColor(payout.status); }},
            {"amount", [](const Payout &payout) { return amountText(payout.amount); }},
        },
        HistoryHeader::None};
};

} // namespace ostrel
