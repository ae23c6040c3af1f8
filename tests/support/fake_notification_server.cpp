/*
 * Exports this object as the notification service on a connection of its own to the given bus.
 * Notify appends each call to the received list and returns its position there as the id.
 */
#include "support/fake_notification_server.h"

namespace ostrel::test {

namespace {

const QString serviceName = QStringLiteral("org.freedesktop.Notifications");
const QString objectPath = QStringLiteral("/org/freedesktop/Notifications");

} // namespace

FakeNotificationServer::FakeNotificationServer(const QString &busAddress)
    : m_bus(
          QDBusConnection::connectToBus(busAddress, QStringLiteral("notifications %1").arg(quintptr(this)))) {
    m_registered = m_bus.registerObject(objectPath, this, QDBusConnection::ExportScriptableSlots) &&
                   m_bus.registerService(serviceName);
}

FakeNotificationServer::~FakeNotificationServer() {
    m_bus.unregisterService(serviceName);
    m_bus.unregisterObject(objectPath);
    QDBusConnection::disconnectFromBus(m_bus.name());
}

uint FakeNotificationServer::Notify(const QString &application, uint replacesId, const QString &icon,
                                    const QString &summary, const QString &body, const QStringList &actions,
                                    const QVariantMap &hints, int timeout) {
    m_received << Notification{application, replacesId, icon, summary, body, actions, hints, timeout};
    // Ids count from 1: the first Notify returns 1 and the third returns 3, whatever replacesId
    // says.
    return uint(m_received.size());
}

} // namespace ostrel::test
