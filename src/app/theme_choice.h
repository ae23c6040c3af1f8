#pragma once
// The user's choice of palette: follow the desktop's light or dark style (the default), or keep one.

#include <QString>

namespace ostrel {

enum class ThemeChoice { FollowDesktop, Light, Dark };

// The stored form: "Light", "Dark"; following the desktop is stored as no value at all.
inline QString toText(ThemeChoice choice) {
    switch (choice) {
    case ThemeChoice::Light:
        return QStringLiteral("Light");
    case ThemeChoice::Dark:
        return QStringLiteral("Dark");
    case ThemeChoice::FollowDesktop:
        break;
    }
    return {};
}

// Anything but "Light" or "Dark" (none, a file edited by hand) follows the desktop.
inline ThemeChoice themeChoiceFromText(const QString &text) {
    if (text == u"Light") return ThemeChoice::Light;
    if (text == u"Dark") return ThemeChoice::Dark;
    return ThemeChoice::FollowDesktop;
}

} // namespace ostrel
