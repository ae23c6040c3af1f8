#pragma once
// The plans of the purchase screen as a list model, in the service's order. Each row offers its name and
// its price texts; the per-day text is empty for a plan without a price per day.
//
//     model.setPlans(*plans);   // QML: Repeater { model: screenState.plans; delegate reads `name`, ... }

#include "api/models/payment_plan.h"

#include <QAbstractListModel>
#include <QList>

namespace ostrel {

class PaymentPlanListModel : public QAbstractListModel {
    Q_OBJECT

public:
    enum Role { NameRole = Qt::UserRole + 1, TotalPriceTextRole, PerDayPriceTextRole };

    using QAbstractListModel::QAbstractListModel;

    const QList<PaymentPlan> &plans() const { return m_plans; }
    void setPlans(QList<PaymentPlan> plans);
    // The price texts follow the language: every row changes.
    void retranslate();

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    QList<PaymentPlan> m_plans;
};

} // namespace ostrel
