#pragma once
// Where the freedesktop desktop portal answers on the session bus: one service and object for all of its
// interfaces (the file chooser, the settings).

#include <QString>

namespace ostrel::desktopPortal {

inline const QString service = QStringLiteral("org.freedesktop.portal.Desktop");
inline const QString path = QStringLiteral("/org/freedesktop/portal/desktop");

} // namespace ostrel::desktopPortal
