#pragma once
// The people who joined through the user's code (route "/affiliate/agent_details"), under a header with
// their total. Its rule: no answer ends the refresh as failed and keeps the list; an answer replaces the
// list while the screen is shown, and the refresh ends as completed.

#include "api/response/invitee_list.h"
#include "screens/affiliate_history_state.h"

namespace ostrel {

class AffiliateAgentDetailsScreenState : public AffiliateHistoryState {
    Q_OBJECT
    QML_ELEMENT

public:
    using AffiliateHistoryState::AffiliateHistoryState;

    qint64 totalCount() const { return m_totalCount; }
    // One card: "name", "date", "source" (the level and the ratio: "1st 20%").
    static QVariantMap cardOf(const Invitee &invitee);

protected:
    QCoro::Task<RefreshOutcome> fetchAndApply() override;
    std::optional<QList<QVariantMap>> cards() const override;
    QVariantMap header() const override;

private:
    std::optional<QList<Invitee>> m_invitees;
    qint64 m_totalCount = 0;
};

} // namespace ostrel
