#pragma once
// One page of the commissions earned, with the total count.

#include "api/models/commission.h"

#include <QList>

namespace ostrel {

struct CommissionList {
    qint64 totalCount = 0;
    QList<Commission> items{};
};

} // namespace ostrel
