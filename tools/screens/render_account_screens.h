#pragma once
// The account screen drawn for a few accounts, beyond the one every route is drawn with.

#include <QString>

namespace ostrel::test {
class AppFixture;
class UiHarness;
} // namespace ostrel::test

namespace ostrel {

// Draws the account screen for a PRO account with its own user name and an ordinary referral code, and for
// one whose user name is its e-mail address and whose code is custom; then the forgot-password screen
// while it counts down. Leaves the fixture's account as it was.
bool renderAccountScreens(test::UiHarness &ui, test::AppFixture &app, const QString &folder);

} // namespace ostrel
