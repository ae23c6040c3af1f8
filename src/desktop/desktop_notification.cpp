#include "desktop/desktop_notification.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QVariantMap>

namespace ostrel {

void sendDesktopNotification(const QString &text) {
    QDBusMessage notify = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("/org/freedesktop/Notifications"),
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("Notify"));
    // Application, id to replace, icon, summary, body, actions, hints, time-out (-1: the server's own).
    notify << QStringLiteral("Ostrel") << 0u << QStringLiteral("ostrel") << QStringLiteral("Ostrel") << text
           << QStringList() << QVariantMap() << -1;
    QDBusConnection::sessionBus().asyncCall(notify);
}

} // namespace ostrel
