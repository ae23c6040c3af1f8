#pragma once
// The affiliate screens in the states worth looking at: the hub, the balance below and at the payout
// threshold, the payout form, and each history list blank, empty and with three records.

#include "support/app_fixture.h"
#include "support/ui_harness.h"

#include <QString>

bool renderAffiliateScreens(ostrel::test::UiHarness &ui, ostrel::test::AppFixture &app,
                            const QString &folder);
