#pragma once
// The pattern of the three affiliate history lists (payouts, commissions, agents): a pull-to-refresh
// list that refreshes by itself once the screen is first shown, a blank entry until the first answer,
// an "empty" card, an optional header entry with a total, and one card per record. There is no paging:
// each refresh asks for the whole list and replaces it.
//
// The list's entries are a HistoryModel (a ListModel of HistoryEntry rows) with the role "kind"
// ("blank", "empty", "header", "record") and the list's own roles, read from the record (empty texts on
// other entries).
// A list adds only its own rule and roles:
//
//     class MyListState : public AffiliateHistoryState {
//         QCoro::Task<RefreshOutcome> fetchAndApply() override {  // ask, apply as the list's rule says,
//             const auto answer = co_await whileShown(App().getThings()); // and say how it ended
//             if (!answer) co_return RefreshOutcome::Failed;
//             m_things = *answer;
//             showEntries();
//             co_return RefreshOutcome::Completed;
//         }
//         void showEntries() override { m_entries.show(m_things); }
//         HistoryModel<Thing> m_entries{{{"name", &Thing::name}}, HistoryHeader::Shown};
//     };
//
// The service's refusal (ApiError) and any other failure end the refresh as failed and keep the list.
// A list closed while it waits ends its refresh quietly (whileShown): nothing is shown any more.

#include "common/base_state.h"
#include "ui/list_model.h"

#include <QCoroTask>
#include <QList>
#include <functional>
#include <optional>
#include <vector>

namespace ostrel {

// One entry of a history list: `record` is set on "record" entries only.
template <typename Record> struct HistoryEntry {
    QString kind;
    std::optional<Record> record{};
};

// A text role of a record.
template <typename Record> struct HistoryRole {
    QByteArray name;
    std::function<QString(const Record &)> read;
};

// The roles of a list's entries: "kind", then the record's roles (empty texts on other entries).
template <typename Record>
std::vector<typename ListModel<HistoryEntry<Record>>::Role>
historyRoles(std::vector<HistoryRole<Record>> roles) {
    std::vector<typename ListModel<HistoryEntry<Record>>::Role> entryRoles{
        {"kind", [](const HistoryEntry<Record> &entry) { return QVariant(entry.kind); }}};
    for (HistoryRole<Record> &role : roles)
        entryRoles.push_back({role.name, [read = std::move(role.read)](const HistoryEntry<Record> &entry) {
                                  return QVariant(entry.record ? read(*entry.record) : QString());
                              }});
    return entryRoles;
}

enum class HistoryHeader { None, Shown };

// The entries of a list: starts blank; show() puts one blank entry while no records were received, one
// "empty" entry for an empty list, otherwise the header entry (when the list has one) and one entry per
// record.
template <typename Record> class HistoryModel : public ListModel<HistoryEntry<Record>> {
public:
    HistoryModel(std::vector<HistoryRole<Record>> roles, HistoryHeader header)
        : ListModel<HistoryEntry<Record>>(historyRoles(std::move(roles))), m_header(header) {
        show(std::nullopt);
    }

    void show(const std::optional<QList<Record>> &records) {
        QList<HistoryEntry<Record>> entries;
        if (!records)
            entries.append(HistoryEntry<Record>{QStringLiteral("blank")});
        else if (records->isEmpty())
            entries.append(HistoryEntry<Record>{QStringLiteral("empty")});
        else {
            if (m_header == HistoryHeader::Shown)
                entries.append(HistoryEntry<Record>{QStringLiteral("header")});
            for (const Record &record : *records)
                entries.append(HistoryEntry<Record>{QStringLiteral("record"), record});
        }
        this->setRows(std::move(entries));
    }

private:
    HistoryHeader m_header;
};

class AffiliateHistoryState : public ostrel::BaseState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("AffiliateHistoryState is the base of the affiliate history lists")
    Q_PROPERTY(ostrel::ListModelBase *entries READ entries CONSTANT)
    // The header entry's two lines (lists with a total only).
    Q_PROPERTY(QString headerTotal READ headerTotal NOTIFY headerChanged)
    Q_PROPERTY(QString headerTitle READ headerTitle NOTIFY headerChanged)
    // The pull-down indicator shows while a refresh runs.
    Q_PROPERTY(bool refreshing READ isRefreshing NOTIFY refreshChanged)
    Q_PROPERTY(RefreshOutcome lastOutcome READ lastOutcome NOTIFY refreshChanged)
    // The list is scrolled away from its top: the page writes it, the app bar is tinted by it.
    Q_PROPERTY(bool scrolled READ isScrolled WRITE setScrolled NOTIFY scrolledChanged)

public:
    enum class RefreshOutcome { NotYet, Completed, Failed };
    Q_ENUM(RefreshOutcome)

    using BaseState::BaseState;

    virtual ListModelBase *entries() = 0;
    virtual QString headerTotal() const { return {}; }
    virtual QString headerTitle() const { return {}; }
    bool isRefreshing() const { return m_refreshing; }
    RefreshOutcome lastOutcome() const { return m_lastOutcome; }
    bool isScrolled() const { return m_scrolled; }
    void setScrolled(bool scrolled);

    // As if the list was pulled down (also F5, Ctrl+R and the app bar's button). A pull while a refresh
    // runs joins it: there is at most one refresh at a time.
    Q_INVOKABLE void refresh();

signals:
    void headerChanged();
    void refreshChanged();
    void scrolledChanged();

protected:
    // Asks the list's facade operation (through whileShown) and applies the answer as the list's rule
    // says; completes with how the refresh ended.
    virtual QCoro::Task<RefreshOutcome> fetchAndApply() = 0;
    // Shows the records held now (again: the texts follow the language).
    virtual void showEntries() = 0;

    void afterFirstFrame() override;
    void retranslate() override;

private:
    QCoro::Task<> runRefresh();

    bool m_refreshing = false;
    RefreshOutcome m_lastOutcome = RefreshOutcome::NotYet;
    bool m_scrolled = false;
};

} // namespace ostrel
