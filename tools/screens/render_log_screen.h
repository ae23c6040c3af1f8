#pragma once
// The log screen with a long log: its newest lines with a few selected from the keyboard, filtered, and the
// background service's log.

#include <QString>

namespace ostrel::test {
class AppFixture;
class UiHarness;
} // namespace ostrel::test

namespace ostrel {

// Writes the client's and the service's logs into the user's state folder, then draws the screen.
bool renderLogScreen(test::UiHarness &ui, const QString &folder);

} // namespace ostrel
