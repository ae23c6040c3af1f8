#pragma once
// The freedesktop settings portal (org.freedesktop.portal.Settings on org.freedesktop.portal.Desktop) for
// tests, on a D-Bus of the test's own: it answers the appearance group's "color-scheme", records which
// methods were asked, and announces a change as the portal does (SettingChanged).
//
//     PrivateBus bus;
//     FakeSettingsPortal portal(bus.address());
//     portal.colorScheme = 1;                 // prefers dark
//     ... the client reads it ...
//     portal.changeColorScheme(2);            // the user switched the desktop to light

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusVariant>
#include <QObject>
#include <QStringList>

namespace ostrel::test {

class FakeSettingsPortal : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")

public:
    explicit FakeSettingsPortal(const QString &busAddress);
    ~FakeSettingsPortal() override;

    bool isRegistered() const { return m_registered; }
    // What the portal answers for "color-scheme": 0 no preference, 1 prefers dark, 2 prefers light.
    uint colorScheme = 0;
    // A portal before version 2 of the interface knows only Read (which wraps the value in one more variant).
    bool knowsReadOne = true;
    // The methods asked so far, in order ("ReadOne", "Read"), each with its group and key.
    QStringList asked() const { return m_asked; }

    // Takes the new value and emits SettingChanged for it (in `group`, normally the appearance group).
    void changeColorScheme(uint value, const QString &group = QStringLiteral("org.freedesktop.appearance"));

public slots:
    Q_SCRIPTABLE QDBusVariant ReadOne(const QString &group, const QString &key);
    Q_SCRIPTABLE QDBusVariant Read(const QString &group, const QString &key);

private:
    // The answer for group and key, or an error reply for an unknown one.
    QVariant answer(const QString &group, const QString &key);

    QDBusConnection m_bus;
    bool m_registered = false;
    QStringList m_asked;
};

} // namespace ostrel::test
