#pragma once
// Which operating system the rules should follow. OSTREL_PLATFORM (macos, windows, linux, ios, android)
// overrides the real one, so every platform branch can be exercised on this machine.

#include <QString>

namespace ostrel {

enum class Platform { MacOS, Windows, Linux, IOS, Android, Other };

Platform platform();

// macOS, Windows and Linux: the client drives the background service over loopback HTTP.
bool isDesktop();
// iOS and Android: the client drives the VPN extension over method and event channels.
bool isPhone();

} // namespace ostrel
