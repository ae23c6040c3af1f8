/*
 * Fills the base history screen's hooks for the invitee list. The header texts come from the kept
 * total and the rows from the kept invitees.
 */
#include "screens/affiliate/affiliate_agent_details_screen.h"

#include "app/app.h"

namespace ostrel {

QString AffiliateAgentDetailsScreenState::headerTotal() const {
    return fillPlaceholders(loc("AffiliateAgentDetailsScreenTotalCountTitle"),
                            {QString::number(m_totalCount)});
}

QString AffiliateAgentDetailsScreenState::headerTitle() const {
    return loc("AffiliateAgentDetailsScreenListHeaderTitle");
}

QCoro::Task<AffiliateHistoryState::RefreshOutcome> AffiliateAgentDetailsScreenState::fetchAndApply() {
    std::optional<InviteeList> answer = co_await whileShown(App().getInvitees());
    // A failed fetch returns before m_invitees or m_totalCount change, so the previous list and
    // total stay shown.
    if (!answer) co_return RefreshOutcome::Failed;
    m_invitees = std::move(answer->items);
    m_totalCount = answer->totalCount;
    showEntries();
    emit headerChanged();
    co_return RefreshOutcome::Completed;
}

void AffiliateAgentDetailsScreenState::showEntries() {
    m_entries.show(m_invitees);
}

} // namespace ostrel
