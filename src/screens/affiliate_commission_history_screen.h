#pragma once
// The commissions earned (route "/affiliate/commission_history"), under a header with their total. Its
// rule: no answer, or an answer for a screen no longer shown, ends the refresh as failed and keeps the
// list; otherwise the answer replaces the list and the refresh ends as completed.

#include "api/response/commission_list.h"
#include "screens/affiliate_history_state.h"

namespace ostrel {

class AffiliateCommissionHistoryScreenState : public AffiliateHistoryState {
    Q_OBJECT
    QML_ELEMENT

public:
    using AffiliateHistoryState::AffiliateHistoryState;

    qint64 totalCount() const { return m_totalCount; }
    // One card: "name", "date", "source", "ratio", "amount", "statusText", "statusColor".
    static QVariantMap cardOf(const Commission &commission);

protected:
    QCoro::Task<RefreshOutcome> fetchAndApply() override;
    std::optional<QList<QVariantMap>> cards() const override;
    QVariantMap header() const override;

private:
    std::optional<QList<Commission>> m_commissions;
    qint64 m_totalCount = 0;
};

} // namespace ostrel
