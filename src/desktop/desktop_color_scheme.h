#pragma once
// Whether the desktop prefers a dark style: the freedesktop settings portal's
// "org.freedesktop.appearance" "color-scheme" (1 = prefers dark, 0 = no preference, 2 = prefers light),
// read once over D-Bus and followed through the portal's SettingChanged signal. Nothing blocks: the
// answer comes later, and a bus without a portal (or without the setting) leaves the preference light.
//
//     DesktopColorScheme desktop(QDBusConnection::sessionBus());
//     connect(&desktop, &DesktopColorScheme::prefersDarkChanged, ...);
//     desktop.start();

#include <QDBusConnection>
#include <QDBusVariant>
#include <QObject>

class QDBusPendingCallWatcher;

namespace ostrel {

class DesktopColorScheme : public QObject {
    Q_OBJECT

public:
    explicit DesktopColorScheme(const QDBusConnection &bus, QObject *parent = nullptr);

    // Asks the portal for the setting and listens for its changes.
    void start();
    bool prefersDark() const { return m_prefersDark; }

signals:
    void prefersDarkChanged();

private slots:
    void settingChanged(const QString &group, const QString &key, const QDBusVariant &value);

private:
    // Asks with `method` ("ReadOne", or "Read" of portals before version 2).
    void read(const QString &method);
    void readAnswered(QDBusPendingCallWatcher *call, const QString &method);
    // Takes a color-scheme value, unwrapping the extra variant that "Read" adds.
    void take(const QVariant &value);

    QDBusConnection m_bus;
    bool m_prefersDark = false;
};

} // namespace ostrel
