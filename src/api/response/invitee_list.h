#pragma once
// One page of the invitees, with the total count.

#include "api/models/invitee.h"

#include <QList>

namespace ostrel {

struct InviteeList {
    qint64 totalCount = 0;
    QList<Invitee> items{};
};

} // namespace ostrel
