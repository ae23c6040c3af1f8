#pragma once
// The user's payout requests (route "/affiliate/payout_history"). Its rule: an answer replaces the list
// while the screen is shown (no answer returns it to the blank state), and the refresh always ends as
// completed.

#include "api/models/payout.h"
#include "screens/affiliate_history_state.h"

namespace ostrel {

class AffiliatePayoutHistoryScreenState : public AffiliateHistoryState {
    Q_OBJECT
    QML_ELEMENT

public:
    using AffiliateHistoryState::AffiliateHistoryState;

    // One card: "title" ("No.<number>"), "time", "account", "bank", "payee", "statusText", "statusColor"
    // (empty for the default colour), "amount".
    static QVariantMap cardOf(const Payout &payout);

protected:
    QCoro::Task<RefreshOutcome> fetchAndApply() override;
    std::optional<QList<QVariantMap>> cards() const override;

private:
    std::optional<QList<Payout>> m_payouts;
};

} // namespace ostrel
