#pragma once
// The settings hub and its connection preferences in the states worth looking at (render_screens calls
// this after the plain routes).

#include <QString>

namespace ostrel::screens {

// Draws the settings, DNS, SOCKS port, language and app list screens to `folder`; false when one failed.
bool renderSettingsScreens(const QString &folder);

} // namespace ostrel::screens
