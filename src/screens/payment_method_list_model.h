#pragma once
// The payment methods of the purchase screen as a list model, in the service's order: each row offers
// its name and its icon's image source (empty when the method has no icon: the row shows a blank box).

#include "api/models/payment_method.h"

#include <QAbstractListModel>
#include <QList>

namespace ostrel {

class PaymentMethodListModel : public QAbstractListModel {
    Q_OBJECT

public:
    enum Role { NameRole = Qt::UserRole + 1, IconRole };

    using QAbstractListModel::QAbstractListModel;

    const QList<PaymentMethod> &methods() const { return m_methods; }
    void setMethods(QList<PaymentMethod> methods);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    QList<PaymentMethod> m_methods;
    QStringList m_icons; // worked out once per list: a missing icon is logged once
};

} // namespace ostrel
