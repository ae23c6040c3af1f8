#pragma once

#include "app/app.h"
#include "support/ui_harness.h"

#include <QString>
#include <QTest>

// How long a page is given before it is taken: its first frame drawn and its first load answered.
inline constexpr int settleMs = 600;

// The window as it is once the page has settled, saved to `path`.
inline bool shoot(ostrel::test::UiHarness &ui, const QString &path) {
    QTest::qWait(settleMs);
    return ui.saveScreenshotTo(path);
}

// The palette every picture is drawn in (render_screens --theme): applied again to each new facade, which
// starts with the stored (default) choice.
inline ostrel::ThemeChoice &requestedTheme() {
    static ostrel::ThemeChoice theme = ostrel::ThemeChoice::Light;
    return theme;
}
inline void showTheme() {
    ostrel::App().changeThemeChoice(requestedTheme());
}
