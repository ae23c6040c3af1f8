/*
 * Runs one refresh at a time: refresh() drops any call while m_refreshing is set, otherwise raises
 * the flag, announces it and starts runRefresh detached. runRefresh awaits the list's
 * fetchAndApply, turns any thrown failure into Failed, then clears the flag and stores the outcome
 * under a second refreshChanged. afterFirstFrame starts the first refresh.
 */
#include "screens/affiliate/affiliate_history_state.h"

#include "api/api_error.h"
#include "platform/logging.h"
#include "utils/detached_task.h"

namespace ostrel {

void AffiliateHistoryState::setScrolled(bool scrolled) {
    if (m_scrolled == scrolled) return;
    m_scrolled = scrolled;
    emit scrolledChanged();
}

void AffiliateHistoryState::refresh() {
    if (m_refreshing) return;
    m_refreshing = true;
    emit refreshChanged();
    runDetached(runRefresh(), lcUi());
}

QCoro::Task<> AffiliateHistoryState::runRefresh() {
    // Left as Failed when either handler runs.
    RefreshOutcome outcome = RefreshOutcome::Failed;
    try {
        outcome = co_await fetchAndApply();
    } catch (const ApiError &error) {
        qCWarning(lcUi).noquote() << "The list was refused:" << error.what();
    } catch (const std::exception &error) {
        reportUnexpected(error, "The list could not be refreshed");
    }
    m_refreshing = false;
    m_lastOutcome = outcome;
    emit refreshChanged();
}

void AffiliateHistoryState::afterFirstFrame() {
    refresh();
}

void AffiliateHistoryState::retranslate() {
    showEntries();
    emit headerChanged();
}

} // namespace ostrel
