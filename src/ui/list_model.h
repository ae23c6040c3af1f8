#pragma once
// The model of every list a screen shows (regions; plans, payment methods and histories next): rows of
// one record type, each role a named function of a row, so that QML delegates read
// `required property string name` instead of maps. The state owns the model and replaces its rows when
// new data arrives; QML gets it as a `QAbstractListModel *` property.
//
//     // node_list_screen.h
//     Q_PROPERTY(QAbstractListModel *rows READ rows CONSTANT)
//     ListModel<VpnNode> m_rows{{
//         {"name", [](const VpnNode &node) { return node.name; }},
//         {"selected", [this](const VpnNode &node) { return node.idname == m_selectedIdName; }},
//     }};
//     // when the answer arrives
//     m_rows.setRows(nodes);
//
//     // NodeListScreen.qml
//     Repeater { model: screenState.rows; delegate: Item { required property string name; ... } }
//
// A role may read the state (as "selected" above): call refresh() when what it reads changes.

#include <QAbstractListModel>
#include <QList>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <utility>
#include <vector>

namespace ostrel {

// The QObject part: what QML and tests see, independent of the row type.
class ListModelBase : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Lists are made by screen states")
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)

public:
    using QAbstractListModel::QAbstractListModel;

    // The value of the role named `role` at `row` (invalid for an unknown role or row): tests and C++
    // read rows the way QML does.
    Q_INVOKABLE QVariant value(int row, const QString &role) const;

signals:
    void countChanged();
};

template <typename Row> class ListModel : public ListModelBase {
public:
    struct Role {
        QByteArray name;
        std::function<QVariant(const Row &)> read;
    };

    explicit ListModel(std::vector<Role> roles, QObject *parent = nullptr)
        : ListModelBase(parent), m_roles(std::move(roles)) {}

    const QList<Row> &rows() const { return m_rows; }
    const Row &at(int row) const { return m_rows.at(row); }
    bool contains(int row) const { return row >= 0 && row < m_rows.size(); }

    void setRows(QList<Row> rows) {
        const bool countChanges = rows.size() != m_rows.size();
        beginResetModel();
        m_rows = std::move(rows);
        endResetModel();
        if (countChanges) emit countChanged();
    }
    // Every role of every row is read again.
    void refresh() {
        if (!m_rows.isEmpty()) emit dataChanged(index(0), index(int(m_rows.size()) - 1));
    }
    // Every role of one row is read again.
    void refresh(int row) {
        if (contains(row)) emit dataChanged(index(row), index(row));
    }

    int rowCount(const QModelIndex &parent = {}) const override {
        return parent.isValid() ? 0 : int(m_rows.size());
    }
    QVariant data(const QModelIndex &index, int role) const override {
        const int roleIndex = role - Qt::UserRole;
        if (!contains(index.row()) || roleIndex < 0 || roleIndex >= int(m_roles.size())) return {};
        return m_roles[roleIndex].read(m_rows.at(index.row()));
    }
    QHash<int, QByteArray> roleNames() const override {
        QHash<int, QByteArray> names;
        for (int i = 0; i < int(m_roles.size()); ++i)
            names.insert(Qt::UserRole + i, m_roles[i].name);
        return names;
    }

private:
    std::vector<Role> m_roles;
    QList<Row> m_rows;
};

} // namespace ostrel
