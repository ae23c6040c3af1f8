/*
 * Decides the window's size and position. The size is the saved one, held between the minimum and
 * the largest screen size. The saved position is kept only if the title bar at that size can be
 * grabbed on some screen.
 */
#include "desktop/window_placement.h"

#include <algorithm>

namespace ostrel {

namespace {

// How much of the title bar must show on one screen to grab it.
constexpr int titleBarHeight = 32;
// Width of title bar that must be visible; a narrower window needs its whole width.
constexpr int graspableWidth = 100;

bool titleBarReachable(const QRect &window, const QList<QRect> &screens) {
    const QRect titleBar(window.topLeft(), QSize(window.width(), titleBarHeight));
    const int needed = std::min(graspableWidth, window.width());
    return std::any_of(screens.begin(), screens.end(), [&](const QRect &screen) {
        const QRect shown = screen.intersected(titleBar);
        // The overlap must be on a single screen: at least min(100, width) wide and 16 high.
        // Example: on a screen 0–1919 wide, a window at x = 1870 shows 50 pixels, so it is placed
        // by the system.
        return shown.width() >= needed && shown.height() >= titleBarHeight / 2;
    });
}

} // namespace

WindowPlacement placementFor(const QRect &saved, const QList<QRect> &screens, const QSize &minimum) {
    // Starting at the minimum keeps the bound from ever dropping below it. Width and height may
    // come from different screens. With no screens the size is exactly the minimum.
    QSize largest = minimum;
    for (const QRect &screen : screens)
        largest = largest.expandedTo(screen.size());
    // Example: saved 3000×500, minimum 400×600, one 1920×1080 screen gives 1920×600.
    const QSize size = saved.size().expandedTo(minimum).boundedTo(largest);
    const QRect window(saved.topLeft(), size);
    if (!titleBarReachable(window, screens)) return {size, std::nullopt};
    return {size, saved.topLeft()};
}

} // namespace ostrel
