/*
 * Tracks whether the desktop prefers a dark style by reading the settings portal's color-scheme
 * over D-Bus. start subscribes to SettingChanged and then sends an asynchronous ReadOne.
 * readAnswered falls back to Read once when the portal does not know ReadOne. Both the answer and
 * later signals go through take, which unwraps the value, compares it with the stored preference
 * and emits prefersDarkChanged only on a real change.
 */
#include "desktop/desktop_color_scheme.h"

#include "desktop/desktop_portal.h"
#include "platform/logging.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace ostrel {

namespace {

const QString settingsInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString appearanceGroup = QStringLiteral("org.freedesktop.appearance");
const QString colorSchemeKey = QStringLiteral("color-scheme");
constexpr uint prefersDarkValue = 1;

} // namespace

DesktopColorScheme::DesktopColorScheme(const QDBusConnection &bus, QObject *parent)
    : QObject(parent), m_bus(bus) {}

void DesktopColorScheme::start() {
    if (!m_bus.isConnected()) {
        qCInfo(lcDesktop) << "No session bus: the light palette stays";
        return;
    }
    // The signal is connected before the read is sent, so changes made while the read is still
    // pending also arrive.
    m_bus.connect(desktopPortal::service, desktopPortal::path, settingsInterface,
                  QStringLiteral("SettingChanged"), this,
                  SLOT(settingChanged(QString, QString, QDBusVariant)));
    read(QStringLiteral("ReadOne"));
}

void DesktopColorScheme::read(const QString &method) {
    QDBusMessage message = QDBusMessage::createMethodCall(desktopPortal::service, desktopPortal::path,
                                                          settingsInterface, method);
    message << appearanceGroup << colorSchemeKey;
    auto *call = new QDBusPendingCallWatcher(m_bus.asyncCall(message), this);
    connect(call, &QDBusPendingCallWatcher::finished, this,
            [this, method](QDBusPendingCallWatcher *watcher) { readAnswered(watcher, method); });
}

void DesktopColorScheme::readAnswered(QDBusPendingCallWatcher *call, const QString &method) {
    call->deleteLater();
    const QDBusPendingReply<QDBusVariant> reply = *call;
    // Only a ReadOne that fails with UnknownMethod retries, and only once, with Read. A failed
    // Read goes to the log line, so the retry cannot loop.
    if (!reply.isError()) return take(reply.value().variant());
    // Portals before version 2 of the interface know only "Read".
    if (method == u"ReadOne" && reply.error().type() == QDBusError::UnknownMethod)
        return read(QStringLiteral("Read"));
    qCInfo(lcDesktop).noquote() << "The desktop's colour scheme is unknown (" + reply.error().message() +
                                       "): the light palette stays";
}

void DesktopColorScheme::settingChanged(const QString &group, const QString &key, const QDBusVariant &value) {
    if (group == appearanceGroup && key == colorSchemeKey) take(value.variant());
}

void DesktopColorScheme::take(const QVariant &value) {
    QVariant scheme = value;
    // Read wraps the value in one more variant than ReadOne: with Read, value holds a QDBusVariant
    // whose own variant holds the uint.
    if (scheme.metaType() == QMetaType::fromType<QDBusVariant>())
        scheme = scheme.value<QDBusVariant>().variant();
    // Any value other than 1 counts as not dark, including 2 (prefers light) and a value that does
    // not convert, which toUInt turns into 0.
    const bool dark = scheme.toUInt() == prefersDarkValue;
    if (dark == m_prefersDark) return;
    m_prefersDark = dark;
    emit prefersDarkChanged();
}

} // namespace ostrel
