/*
 * Presents payment plans as a flat list model whose price texts are built on each read from the
 * current language. setPlans swaps the list inside a model reset, and retranslate tells views to
 * read every row again.
 */
#include "screens/payment_plan_list_model.h"

#include "screens/price_text.h"

namespace ostrel {

void PaymentPlanListModel::setPlans(QList<PaymentPlan> plans) {
    beginResetModel();
    m_plans = std::move(plans);
    endResetModel();
}

void PaymentPlanListModel::retranslate() {
    // An empty list is skipped because index(0) and index(-1) would both be invalid; with three
    // plans the change spans rows 0 to 2.
    if (!m_plans.isEmpty()) emit dataChanged(index(0), index(int(m_plans.size()) - 1));
}

int PaymentPlanListModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : int(m_plans.size());
}

QVariant PaymentPlanListModel::data(const QModelIndex &index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid)) return {};
    const PaymentPlan &plan = m_plans.at(index.row());
    switch (role) {
    case NameRole:
        return plan.name.value_or(QString());
    case TotalPriceTextRole:
        return totalPriceText(plan.totalPrice);
    case PerDayPriceTextRole:
        // A price per day of zero or below gives an empty text rather than a formatted "0.0".
        return plan.pricePerDay > 0 ? perDayPriceText(plan.pricePerDay) : QString();
    default:
        return {};
    }
}

QHash<int, QByteArray> PaymentPlanListModel::roleNames() const {
    return {
        {NameRole, "name"}, {TotalPriceTextRole, "totalPriceText"}, {PerDayPriceTextRole, "perDayPriceText"}};
}

} // namespace ostrel
