/*
 * Decides whether the palette is dark from the stored choice and, for FollowDesktop, from the
 * desktop watcher's preference. setChoice, followDesktop and the watcher's change signal all lead
 * to update, which emits darkChanged only when the result flips.
 */
#include "ui/appearance.h"

#include "desktop/desktop_color_scheme.h"

namespace ostrel {

Appearance::Appearance(ThemeChoice choice, QObject *parent)
    : QObject(parent), m_choice(choice), m_dark(choice == ThemeChoice::Dark) {}

Appearance::~Appearance() = default;

Appearance &Appearance::instance() {
    static Appearance appearance(ThemeChoice::FollowDesktop);
    return appearance;
}

Appearance *Appearance::create(QQmlEngine *, QJSEngine *) {
    Appearance *appearance = &instance();
    // The process keeps it, and it outlives every engine.
    QJSEngine::setObjectOwnership(appearance, QJSEngine::CppOwnership);
    return appearance;
}

void Appearance::setChoice(ThemeChoice choice) {
    m_choice = choice;
    update();
}

void Appearance::followDesktop(const QDBusConnection &bus) {
    // Deleting the earlier watcher also drops its connection to update.
    delete m_desktop;
    m_desktop = new DesktopColorScheme(bus, this);
    connect(m_desktop, &DesktopColorScheme::prefersDarkChanged, this, &Appearance::update);
    update();
    m_desktop->start();
}

void Appearance::update() {
    const bool dark = m_choice == ThemeChoice::Dark ||
                      (m_choice == ThemeChoice::FollowDesktop && m_desktop && m_desktop->prefersDark());
    if (dark == m_dark) return;
    m_dark = dark;
    emit darkChanged();
}

} // namespace ostrel
