#pragma once
// The people who joined through the user's code (route "/affiliate/agent_details"), under a header with
// their total. Its rule: no answer ends the refresh as failed and keeps the list; an answer replaces the
// list and the total, and the refresh ends as completed.

#include "api/response/invitee_list.h"
#include "i18n/placeholders.h"
#include "screens/affiliate/affiliate_history_cards.h"
#include "screens/affiliate/affiliate_history_state.h"
#include "utils/string_helper.h"

namespace ostrel {

class AffiliateAgentDetailsScreenState : public ostrel::AffiliateHistoryState {
    Q_OBJECT
    QML_ELEMENT

public:
    using AffiliateHistoryState::AffiliateHistoryState;

    // Roles of an agent: "name", "date", "source" (the level and the ratio: "1st 20%").
    ListModelBase *entries() override { return &m_entries; }
    QString headerTotal() const override;
    QString headerTitle() const override;

protected:
    QCoro::Task<RefreshOutcome> fetchAndApply() override;
    void showEntries() override;

private:
    std::optional<QList<Invitee>> m_invitees;
    qint64 m_totalCount = 0;
    HistoryModel<Invitee> m_entries{
        {
            {"name",
             [](const Invitee &invitee) {
                 return invitee.username.value_or(loc("AffiliateAgentDetailsScreenAnonymousUser"));
             }},
            {"date", [](const Invitee &invitee) { return StringHelper::formatDate(invitee.createdDate); }},
            {"source",
             [](const Invitee &invitee) {
                 return levelText(invitee.level) + QLatin1Char(' ') + ratioText(invitee.ratio);
             }},
        },
        HistoryHeader::Shown};
};

} // namespace ostrel
