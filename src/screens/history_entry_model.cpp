/*
 * Turns the latest answer of an affiliate history list into a flat list of kind/card entries: show
 * rebuilds the list in one model reset, and data, kindAt and cardAt read entries back by row.
 */
#include "screens/history_entry_model.h"

namespace ostrel {

void HistoryEntryModel::show(const std::optional<QList<QVariantMap>> &cards, const QVariantMap &header) {
    QList<Entry> entries;
    if (!cards)
        entries.append(Entry{QStringLiteral("blank"), {}});
    else if (cards->isEmpty())
        entries.append(Entry{QStringLiteral("empty"), {}});
    else {
        if (!header.isEmpty()) entries.append(Entry{QStringLiteral("header"), header});
        for (const QVariantMap &card : *cards)
            entries.append(Entry{QStringLiteral("record"), card});
    }
    // Every refresh replaces the whole list.
    beginResetModel();
    m_entries = std::move(entries);
    endResetModel();
}

int HistoryEntryModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : int(m_entries.size());
}

QVariant HistoryEntryModel::data(const QModelIndex &index, int role) const {
    // checkIndex with IndexIsValid rejects invalid indices and rows past m_entries before at() is
    // reached.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid)) return {};
    const Entry &entry = m_entries.at(index.row());
    switch (role) {
    case KindRole:
        return entry.kind;
    case CardRole:
        return entry.card;
    default:
        return {};
    }
}

QHash<int, QByteArray> HistoryEntryModel::roleNames() const {
    return {{KindRole, "kind"}, {CardRole, "card"}};
}

QString HistoryEntryModel::kindAt(int row) const {
    // QList::value returns a default Entry, with empty kind and card, for a row out of range, so
    // callers need no bounds check.
    return m_entries.value(row).kind;
}

QVariantMap HistoryEntryModel::cardAt(int row) const {
    return m_entries.value(row).card;
}

} // namespace ostrel
