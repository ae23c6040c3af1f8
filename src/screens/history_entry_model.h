#pragma once
// The entries of an affiliate history list, for its ListView. Every entry has two roles: "kind" and
// "card", the texts its delegate shows:
//   "blank"   nothing received yet: one entry that draws nothing
//   "empty"   an answer without records: one card with the list's "empty" text
//   "header"  first entry of a list with a total: card {"total", "title"}
//   "record"  one per record, in the order received: card holds that list's texts
//
//     model.show(std::nullopt);                      // blank
//     model.show(cards, {{"total", t}, {"title", h}}); // header, then one entry per card

#include <QAbstractListModel>
#include <QList>
#include <QVariantMap>
#include <optional>

namespace ostrel {

class HistoryEntryModel : public QAbstractListModel {
    Q_OBJECT

public:
    enum Role { KindRole = Qt::UserRole + 1, CardRole };

    using QAbstractListModel::QAbstractListModel;

    // `cards`: none before the first answer. `header`: empty for a list without one; never shown
    // above an empty list.
    void show(const std::optional<QList<QVariantMap>> &cards, const QVariantMap &header = {});

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    QString kindAt(int row) const;
    QVariantMap cardAt(int row) const;

private:
    struct Entry {
        QString kind;
        QVariantMap card;
    };
    QList<Entry> m_entries{Entry{QStringLiteral("blank"), {}}};
};

} // namespace ostrel
