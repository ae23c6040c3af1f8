/*
 * Serves the portal's Settings interface on its own connection. ReadOne and Read both log the
 * request, then defer to answer, which knows only the appearance group's color-scheme key.
 * changeColorScheme updates the stored value and emits SettingChanged, so clients watching the
 * signal see the change.
 */
#include "support/fake_settings_portal.h"

#include "desktop/desktop_portal.h"

#include <QDBusMessage>

namespace ostrel::test {

namespace {

const QString settingsInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString appearanceGroup = QStringLiteral("org.freedesktop.appearance");
const QString colorSchemeKey = QStringLiteral("color-scheme");

} // namespace

FakeSettingsPortal::FakeSettingsPortal(const QString &busAddress)
    : m_bus(QDBusConnection::connectToBus(busAddress, QStringLiteral("portal %1").arg(quintptr(this)))) {
    m_registered = m_bus.registerObject(desktopPortal::path, this, QDBusConnection::ExportScriptableSlots) &&
                   m_bus.registerService(desktopPortal::service);
}

FakeSettingsPortal::~FakeSettingsPortal() {
    m_bus.unregisterService(desktopPortal::service);
    m_bus.unregisterObject(desktopPortal::path);
    QDBusConnection::disconnectFromBus(m_bus.name());
}

void FakeSettingsPortal::changeColorScheme(uint value, const QString &group) {
    colorScheme = value;
    QDBusMessage signal =
        QDBusMessage::createSignal(desktopPortal::path, settingsInterface, QStringLiteral("SettingChanged"));
    // The arguments follow SettingChanged's order of group, key and value, with the value wrapped
    // in a D-Bus variant.
    signal << group << colorSchemeKey << QVariant::fromValue(QDBusVariant(value));
    m_bus.send(signal);
}

QDBusVariant FakeSettingsPortal::ReadOne(const QString &group, const QString &key) {
    m_asked << QStringLiteral("ReadOne %1 %2").arg(group, key);
    // The request is logged before this refusal, so asked() shows a client's failed ReadOne ahead
    // of its fallback Read.
    if (!knowsReadOne) {
        sendErrorReply(QDBusError::UnknownMethod, QStringLiteral("No such method ReadOne"));
        return {};
    }
    return QDBusVariant(answer(group, key));
}

QDBusVariant FakeSettingsPortal::Read(const QString &group, const QString &key) {
    m_asked << QStringLiteral("Read %1 %2").arg(group, key);
    // The value is wrapped twice: the outer QDBusVariant is the reply's variant, and the inner one
    // is the extra layer that old portals add.
    return QDBusVariant(QVariant::fromValue(QDBusVariant(answer(group, key))));
}

QVariant FakeSettingsPortal::answer(const QString &group, const QString &key) {
    if (group == appearanceGroup && key == colorSchemeKey) return colorScheme;
    // Once sendErrorReply from QDBusContext has run, the error goes out in place of the reply, and
    // the empty QVariant returned here is not sent.
    sendErrorReply(QStringLiteral("org.freedesktop.portal.Error.NotFound"),
                   QStringLiteral("Requested setting not found"));
    return {};
}

} // namespace ostrel::test
