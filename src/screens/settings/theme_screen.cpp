/*
 * Lists the three palette choices for the theme screen and applies a tapped one. Each row's title
 * and its selected mark are worked out from the choice when the model reads it, so a refresh after
 * a tap or a language change shows the new state.
 */
#include "screens/settings/theme_screen.h"

#include "app/app.h"

namespace ostrel {

// The list index is the row index that rowTapped receives, so this order fixes what each row does.
const QList<ThemeChoice> &ThemeScreenState::choices() {
    static const QList<ThemeChoice> list = {ThemeChoice::FollowDesktop, ThemeChoice::Light,
                                            ThemeChoice::Dark};
    return list;
}

QString ThemeScreenState::choiceName(ThemeChoice choice) {
    switch (choice) {
    case ThemeChoice::Light:
        return loc("ThemeScreenLight");
    case ThemeChoice::Dark:
        return loc("ThemeScreenDark");
    case ThemeChoice::FollowDesktop:
        // FollowDesktop falls to the name after the switch, as would any value not listed.
        break;
    }
    return loc("ThemeScreenFollowDesktop");
}

ThemeScreenState::ThemeScreenState(QObject *parent)
    : BaseState(parent),
      m_rows({
          {"title", [](const ThemeChoice &choice) { return choiceName(choice); }},
          {"selected",
           [](const ThemeChoice &choice) { return choice == App().appSettings->getThemeChoice(); }},
      }) {
    m_rows.setRows(choices());
}

void ThemeScreenState::rowTapped(int index) {
    // An index outside the three rows does nothing.
    if (index < 0 || index >= choices().size()) return;
    App().changeThemeChoice(choices().at(index));
    m_rows.refresh();
}

} // namespace ostrel
