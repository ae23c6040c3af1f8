#pragma once
// The commissions earned (route "/affiliate/commission_history"), under a header with their total. Its
// rule: no answer ends the refresh as failed and keeps the list; an answer replaces the list and the
// total, and the refresh ends as completed.

#include "api/response/commission_list.h"
#include "i18n/placeholders.h"
#include "screens/affiliate/affiliate_history_cards.h"
#include "screens/affiliate/affiliate_history_state.h"
#include "utils/string_helper.h"

namespace ostrel {

class AffiliateCommissionHistoryScreenState : public ostrel::AffiliateHistoryState {
    Q_OBJECT
    QML_ELEMENT

public:
    using AffiliateHistoryState::AffiliateHistoryState;

    // Roles of a commission: "name", "date", "source", "ratio", "amount", "statusText", "statusColor".
    ListModelBase *entries() override { return &m_entries; }
    QString headerTotal() const override;
    QString headerTitle() const override;

protected:
    QCoro::Task<RefreshOutcome> fetchAndApply() override;
    void showEntries() override;

private:
    std::optional<QList<Commission>> m_commissions;
    qint64 m_totalCount = 0;
    HistoryModel<Commission> m_entries{
        {
            {"name",
             [](const Commission &commission) {
                 return commission.inviteeUsername.value_or(
                     loc("AffiliateCommissionHistoryScreenAnonymousUser"));
             }},
            {"date",
             [](const Commission &commission) { return StringHelper::formatDate(commission.createdDate); }},
            {"source", [](const Commission &commission) { return levelText(commission.level); }},
            {"ratio", [](const Commission &commission) { return ratioText(commission.ratio); }},
            {"amount", [](const Commission &commission) { return amountText(commission.amount); }},
            {"statusText", [](const Commission &commission) { return statusText(commission.status); }},
            {"statusColor", [](const Commission &commission) { return statusColor(commission.status); }},
        },
        HistoryHeader::Shown};
};

} // namespace ostrel
