/*
 * Fetches the invitees and their total, applying them only while the state still exists and is
 * shown. Each invitee becomes a card of name, date and source, under a header with the total. A
 * missing answer fails the refresh; an answer that comes after the screen closed is dropped but
 * still counts as completed.
 */
#include "screens/affiliate_agent_details_screen.h"

#include "app/app.h"
#include "i18n/placeholders.h"
#include "screens/affiliate_history_cards.h"

namespace ostrel {

QVariantMap AffiliateAgentDetailsScreenState::cardOf(const Invitee &invitee) {
    return {
        {"name", invitee.username.value_or(loc("AffiliateAgentDetailsScreenAnonymousUser"))},
        {"date", StringHelper::formatDate(invitee.createdDate)},
        {"source", levelText(invitee.level) + QLatin1Char(' ') + ratioText(invitee.ratio)},
    };
}

QCoro::Task<AffiliateHistoryState::RefreshOutcome> AffiliateAgentDetailsScreenState::fetchAndApply() {
    // Watches the state across the await: if it is destroyed meanwhile, self becomes null and no
    // member is touched.
    QPointer self(this);
    std::optional<InviteeList> answer = co_await App().getInvitees();
    if (!answer) co_return RefreshOutcome::Failed;
    if (self && isShown()) {
        m_invitees = std::move(answer->items);
        m_totalCount = answer->totalCount;
        showEntries();
    }
    co_return RefreshOutcome::Completed;
}

std::optional<QList<QVariantMap>> AffiliateAgentDetailsScreenState::cards() const {
    return cardsOf(m_invitees, &AffiliateAgentDetailsScreenState::cardOf);
}

QVariantMap AffiliateAgentDetailsScreenState::header() const {
    return {{"total", fillPlaceholders(loc("AffiliateAgentDetailsScreenTotalCountTitle"),
                                       {QString::number(m_totalCount)})},
            {"title", loc("AffiliateAgentDetailsScreenListHeaderTitle")}};
}

} // namespace ostrel
