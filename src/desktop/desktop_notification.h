#pragma once
// A message through the desktop's notification service (org.freedesktop.Notifications on the session
// bus), with a tray or without. Nobody waits for it; a desktop without the service shows nothing. Servers
// that read markup in a message get it escaped: a region's name is shown as text, never as a link or a
// picture to fetch.

#include <QString>

namespace ostrel {

void sendDesktopNotification(const QString &text);

} // namespace ostrel
