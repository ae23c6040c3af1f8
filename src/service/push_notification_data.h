#pragma once
// One incoming push notification: the message to show and the address it points to.

#include <QString>

namespace ostrel {

struct PushNotificationData {
    QString body;
    QString url;

    bool operator==(const PushNotificationData &) const = default;
};

} // namespace ostrel
