#pragma once
// Where the window opens: at its remembered place when its title bar still lies on a screen that is
// there, else with its remembered size where the system puts it (the screen it was on may be gone).
//
//     const WindowPlacement placement = placementFor(saved, availableScreenAreas, window.minimumSize());

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>

namespace ostrel {

struct WindowPlacement {
    QSize size;
    std::optional<QPoint> position; // none: the system chooses
};

// `screens`: the areas of the screens there are now; `minimum`: the window's minimum size.
WindowPlacement placementFor(const QRect &saved, const QList<QRect> &screens, const QSize &minimum);

} // namespace ostrel
