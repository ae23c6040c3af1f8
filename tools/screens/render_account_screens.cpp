/*
 * Renders account screenshots by signing the fixture in with made-up accounts, going to the
 * account route over the main screen and saving the window. It then signs the original account
 * back in and stubs the password-reset endpoint to capture the forgot-password countdown.
 */
#include "render_account_screens.h"

#include "app/app.h"
#include "app/navigator.h"
#include "render_shot.h"
#include "support/app_fixture.h"
#include "support/ui_harness.h"
#include "ui/qml_dialog_host.h"

#include <QTest>

namespace ostrel {

namespace {

// The account screen over the main screen for `account`, which account refreshes also bring back.
bool renderAccount(test::UiHarness &ui, test::AppFixture &app, const Account &account, const QString &path) {
    app.signIn(account);
    navigator().replaceAll(QStringLiteral("/main"));
    navigator().push(QStringLiteral("/account"));
    const bool shown = ui.waitForRoute(QStringLiteral("/account"));
    QTest::qWait(settleMs);
    // The screenshot is saved even when the route never appeared; in that case the result is
    // false.
    return ui.saveScreenshotTo(path) && shown;
}

} // namespace

bool renderAccountScreens(test::UiHarness &ui, test::AppFixture &app, const QString &folder) {
    // The dialog drawn before is still open.
    bool ok = !QmlDialogHost::instance().isOpen() ||
              (ui.click(QStringLiteral("dialogButton1")) && ui.waitForNoDialog());
    // The account is copied before the made-up ones replace it, and is signed in again below so
    // later renders see it.
    const Account original = *App().account;
    Account pro = test::AppFixture::account(AccountType::PRO);
    pro.username = QStringLiteral("ann");
    pro.referralCode = QStringLiteral("k3x9p2");
    // Writing render && ok, not ok && render, keeps every later render running after an earlier
    // failure.
    ok = renderAccount(ui, app, pro, folder + "/account_pro_own_username.png") && ok;

    Account custom = test::AppFixture::account();
    custom.username = custom.email;
    custom.referralCode = QStringLiteral("k3x9p2");
    custom.customReferralCode = QStringLiteral("ann_invites_you");
    ok = renderAccount(ui, app, custom, folder + "/account_custom_code.png") && ok;
    app.signIn(original);

    // The stub answers the reset-code request with success, so the app shows the dialog that the
    // next steps dismiss.
    app.api.on("POST", "/auth/sendpasswordresetcode", test::HttpResponse::json(R"({"success": true})"));
    navigator().replaceAll(QStringLiteral("/login"));
    navigator().push(QStringLiteral("/forgotPassword"));
    ok = ui.waitForRoute(QStringLiteral("/forgotPassword")) && ok;
    ok = ui.type(QStringLiteral("forgotPasswordEmailField"), QStringLiteral("ann@example.org")) &&
         ui.click(QStringLiteral("forgotPasswordSendCodeButton")) && ui.waitForDialog() &&
         ui.click(QStringLiteral("dialogButton0")) && ui.waitForNoDialog() && ok;
    // Advancing the fixture's clock by 12 seconds shows the countdown after that much time has
    // passed.
    app.clock().advance(std::chrono::seconds(12));
    QTest::qWait(settleMs);
    return ui.saveScreenshotTo(folder + "/forgot_password_countdown.png") && ok;
}

} // namespace ostrel
