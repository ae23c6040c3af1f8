#pragma once
// The pattern of the three affiliate history lists (payouts, commissions, agents): a pull-to-refresh
// list that refreshes by itself once the screen is first shown, a blank entry until the first answer,
// an "empty" card, an optional header entry with a total, and one card per record. There is no paging:
// each refresh asks for the whole list and replaces it.
//
// A list adds only its own rule and cards:
//
//     class MyListState : public AffiliateHistoryState {
//         QCoro::Task<RefreshOutcome> fetchAndApply() override; // ask, apply as the list's rule says,
//                                                               // and say how the refresh ended
//         std::optional<QList<QVariantMap>> cards() const override; // none before the first answer
//         QVariantMap header() const override;                  // optional
//     };
//
// The service's refusal (ApiError) and any other failure end the refresh as failed and keep the list.

#include "common/base_state.h"
#include "screens/history_entry_model.h"

#include <QCoroTask>
#include <QList>
#include <QVariantMap>
#include <optional>

namespace ostrel {

class AffiliateHistoryState : public BaseState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("AffiliateHistoryState is the base of the affiliate history lists")
    Q_PROPERTY(QAbstractItemModel *entries READ entries CONSTANT)
    // The pull-down indicator shows while a refresh runs.
    Q_PROPERTY(bool refreshing READ isRefreshing NOTIFY refreshChanged)
    Q_PROPERTY(RefreshOutcome lastOutcome READ lastOutcome NOTIFY refreshChanged)
    // The list is scrolled away from its top: the page writes it, the app bar is tinted by it.
    Q_PROPERTY(bool scrolled READ isScrolled WRITE setScrolled NOTIFY scrolledChanged)

public:
    enum class RefreshOutcome { NotYet, Completed, Failed };
    Q_ENUM(RefreshOutcome)

    explicit AffiliateHistoryState(QObject *parent = nullptr);

    QAbstractItemModel *entries() { return &m_entries; }
    const HistoryEntryModel &entryModel() const { return m_entries; }
    bool isRefreshing() const { return m_refreshing; }
    RefreshOutcome lastOutcome() const { return m_lastOutcome; }
    bool isScrolled() const { return m_scrolled; }
    void setScrolled(bool scrolled);

    // As if the list was pulled down (also F5, Ctrl+R and the app bar's button). A pull while a refresh
    // runs joins it: there is at most one refresh at a time.
    Q_INVOKABLE void refresh();

signals:
    void refreshChanged();
    void scrolledChanged();

protected:
    // Asks the list's facade operation and applies the answer as the list's rule says; completes with
    // how the refresh ended. Runs on the state, which may be closed (or gone) while it waits.
    virtual QCoro::Task<RefreshOutcome> fetchAndApply() = 0;
    // The cards of the records held now; none before the first answer.
    virtual std::optional<QList<QVariantMap>> cards() const = 0;
    // The header entry's texts; empty for a list without one.
    virtual QVariantMap header() const { return {}; }
    // Shows the records held now.
    void showEntries();

    void afterFirstFrame() override;
    void retranslate() override;

private:
    QCoro::Task<> runRefresh();
    void finishRefresh(RefreshOutcome outcome);

    HistoryEntryModel m_entries;
    bool m_refreshing = false;
    RefreshOutcome m_lastOutcome = RefreshOutcome::NotYet;
    bool m_scrolled = false;
};

} // namespace ostrel
