/*
 * Keeps the payment methods and their icon sources as two parallel lists behind a flat list model.
 * setMethods replaces both in one model reset, and data serves each row from them by index.
 */
#include "screens/payment_method_list_model.h"

namespace ostrel {

void PaymentMethodListModel::setMethods(QList<PaymentMethod> methods) {
    beginResetModel();
    m_methods = std::move(methods);
    // The icons are rebuilt in step with m_methods, so row i of each list describes the same
    // method; data reads both at one row.
    m_icons.clear();
    for (const PaymentMethod &method : m_methods)
        m_icons << paymentMethodImageSource(method);
    endResetModel();
}

int PaymentMethodListModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : int(m_methods.size());
}

QVariant PaymentMethodListModel::data(const QModelIndex &index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid)) return {};
    switch (role) {
    case NameRole:
        return m_methods.at(index.row()).name.value_or(QString());
    case IconRole:
        return m_icons.at(index.row());
    default:
        return {};
    }
}

QHash<int, QByteArray> PaymentMethodListModel::roleNames() const {
    return {{NameRole, "name"}, {IconRole, "icon"}};
}

} // namespace ostrel
