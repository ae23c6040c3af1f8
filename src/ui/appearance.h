#pragma once
// Which palette the Theme draws with: the user's choice (ThemeChoice), and for "follow the desktop" the
// desktop's preference, followed while running. A change repaints every screen at once: the Theme's
// colours are bindings on `dark`.
//
// Start-up: Appearance::instance().setChoice(stored) before the first window, then followDesktop(bus).
// In QML: Theme.dark (the Theme reads Appearance.dark).

#include "app/theme_choice.h"

#include <QDBusConnection>
#include <QObject>
#include <QQmlEngine>
#include <QtQml/qqmlregistration.h>

namespace ostrel {

class DesktopColorScheme;

class Appearance : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool dark READ isDark NOTIFY darkChanged)

public:
    explicit Appearance(ThemeChoice choice, QObject *parent = nullptr);
    ~Appearance() override;

    // The one appearance of the program, behind the singleton of QML.
    static Appearance &instance();
    static Appearance *create(QQmlEngine *qmlEngine, QJSEngine *jsEngine);

    void setChoice(ThemeChoice choice);
    // Follows the desktop's colour scheme as the settings portal on `bus` tells it (replacing any earlier).
    void followDesktop(const QDBusConnection &bus);
    bool isDark() const { return m_dark; }

signals:
    void darkChanged();

private:
    // Works the palette out again; emits darkChanged when it turned over.
    void update();

    ThemeChoice m_choice;
    bool m_dark = false;
    DesktopColorScheme *m_desktop = nullptr;
};

} // namespace ostrel
