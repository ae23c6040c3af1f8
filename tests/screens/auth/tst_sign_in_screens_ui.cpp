// End to end through the real pages: the splash, signup and login screens in the root view, offscreen,
// against a fake remote service with the clock moved.

#include "support/app_fixture.h"
#include "support/json_text.h"
#include "support/test_main.h"
#include "support/ui_harness.h"

using namespace ostrel;
using namespace ostrel::test;
using namespace std::chrono_literals;

class SignInScreensUiTest : public QObject {
    Q_OBJECT

private slots:
    // With no stored sign-in, the app starts with /signup as its only route, so there is no back
    // button.
    void newUserSignsUpFromTheSplashScreen() {
        AppFixture app;
        app.api.on("POST", "/account/sendregistrationcode", HttpResponse::json(js("{'success': true}")));
        app.api.on("POST", "/register2", HttpResponse::json(tokensReply()));
        app.api.on("POST", "/account", HttpResponse::json(accountReply()));
        UiHarness ui;
        QVERIFY(ui.start());
        QVERIFY(ui.waitForRoute("/signup"));
        QCOMPARE(ui.text("signupTitle"), "Sign Up");
        QVERIFY(!ui.find("backButton"));
        QCOMPARE(ui.text("signupSendCodeTitle"), "Send");

        // Sending the code shows the success dialog. Once it is closed and 1 s passes, the button
        // reads "59 s" and has no action.
        QVERIFY(ui.type("signupEmailField", "ann@example.org"));
        QVERIFY(ui.click("signupSendCodeButton"));
        QVERIFY(ui.waitForDialog());
        QCOMPARE(ui.text("dialogText"), "Check your email for the verification code");
        QVERIFY(ui.click("dialogButton0"));
        QVERIFY(ui.waitForNoDialog());
        app.clock().advance(1s);
        QCOMPARE(ui.text("signupSendCodeTitle"), "59 s");
        QVERIFY(!ui.find("signupSendCodeButton")->property("hasAction").toBool());

        // The code field has the focus once the code was sent and the dialog closed.
        QVERIFY(ui.waitUntil([&] { return ui.find("signupCodeFieldInput")->hasActiveFocus(); }));
        // The input's text keeps the typed password, while displayText shows one bullet per
        // character: 6 for "secret".
        QVERIFY(ui.type("signupCodeField", "4321"));
        QVERIFY(ui.type("signupPasswordField", "secret"));
        QCOMPARE(ui.text("signupPasswordFieldInput"), "secret");
        QCOMPARE(ui.find("signupPasswordFieldInput")->property("displayText").toString(), "••••••");
        // A hidden password can be pasted over or selected, never copied or cut out.
        QQuickItem *password = ui.find("signupPasswordFieldInput");
        // A right click 20 px into the field, halfway down it, opens the field's context menu. Its
        // items are found by the menu's name, a colon and the action.
        QTest::mouseClick(ui.window(), Qt::RightButton, Qt::NoModifier,
                          password->mapToScene(QPointF(20, password->height() / 2)).toPoint());
        QVERIFY(ui.waitUntil([&] { return ui.find("signupPasswordFieldMenu:selectAll") != nullptr; }));
        QVERIFY(ui.find("signupPasswordFieldMenu:paste"));
        QVERIFY(!ui.find("signupPasswordFieldMenu:copy"));
        QVERIFY(!ui.find("signupPasswordFieldMenu:cut"));
        // Select all picks the whole hidden text, "secret", even though it can't be copied.
        QVERIFY(ui.click("signupPasswordFieldMenu:selectAll"));
        QCOMPARE(password->property("selectedText").toString(), "secret");
        QVERIFY(ui.type("signupConfirmPasswordField", "secret"));
        QVERIFY(ui.click("signupButton"));
        QVERIFY(ui.waitForRoute("/main"));
        QCOMPARE(navigator().routeNames(), QStringList{"/main"});
        // Registration sends the password exactly as it was typed.
        QCOMPARE(bodyText(app.api.requestsTo("/register2").first(), "password"), "secret");
    }

    // With the e-mail "ann" and a one-character password, the e-mail check fails first. Its dialog
    // shows, and once the dialog is closed the e-mail input gets the focus back.
    void signupChecksMoveTheFocusAndExplainThemselves() {
        AppFixture app;
        UiHarness ui;
        QVERIFY(ui.start());
        QVERIFY(ui.waitForRoute("/signup"));
        QVERIFY(ui.type("signupEmailField", "ann"));
        QVERIFY(ui.type("signupPasswordField", "x"));
        QVERIFY(ui.click("signupButton"));
        QVERIFY(ui.waitForDialog());
        QCOMPARE(ui.text("dialogText"), "Entered email is invalid");
        QVERIFY(ui.click("dialogButton0"));
        QVERIFY(ui.waitForNoDialog());
        QVERIFY(ui.waitUntil([&] { return ui.find("signupEmailFieldInput")->hasActiveFocus(); }));
    }

    // The login link pushes /login above /signup. The first press with an empty user name only
    // moves the focus.
    void returningUserSignsInFromTheSignupScreen() {
        AppFixture app;
        app.api.on("POST", "/login", HttpResponse::json(failureReply("InvalidPassword", "Wrong")));
        UiHarness ui;
        QVERIFY(ui.start());
        QVERIFY(ui.waitForRoute("/signup"));
        QVERIFY(ui.click("signupLoginLink"));
        QVERIFY(ui.waitForRoute("/login"));
        QCOMPARE(ui.text("loginTitle"), "SIGN IN");

        // An empty user name takes the focus; nothing is sent.
        QVERIFY(ui.click("loginSignInButton"));
        QVERIFY(ui.find("loginUsernameFieldInput")->hasActiveFocus());
        QVERIFY(ui.type("loginUsernameField", "ann"));
        QVERIFY(ui.type("loginPasswordField", "wrong"));
        QVERIFY(ui.click("loginSignInButton"));
        QVERIFY(ui.waitForDialog());
        QCOMPARE(ui.text("dialogText"), "Failed to login. Please, check your password.");
        QVERIFY(ui.click("dialogButton0"));
        QVERIFY(ui.waitForNoDialog());
        // After the failure dialog closes, the sign-in button has its action again.
        QVERIFY(ui.find("loginSignInButton")->property("hasAction").toBool());

        // New handlers for /login and /account answer the next press, so the same button now signs
        // in and the whole stack becomes /main.
        app.api.on("POST", "/login", HttpResponse::json(tokensReply()));
        app.api.on("POST", "/account", HttpResponse::json(accountReply()));
        QVERIFY(ui.click("loginSignInButton"));
        QVERIFY(ui.waitForRoute("/main"));
        QCOMPARE(navigator().routeNames(), QStringList{"/main"});
    }

    // Without a mouse: Tab walks the fields, the link and the button in reading order, each shown with a
    // focus ring; Space and Enter press what has the focus; Esc goes back.
    void loginScreenWorksFromTheKeyboard() {
        AppFixture app;
        app.api.on("POST", "/login", HttpResponse::json(tokensReply()));
        app.api.on("POST", "/account", HttpResponse::json(accountReply()));
        UiHarness ui;
        QVERIFY(ui.start());
        QVERIFY(ui.waitForRoute("/signup"));
        QVERIFY(ui.click("signupLoginLink"));
        QVERIFY(ui.waitForRoute("/login"));
        // The focus starts in the user-name input, set as if it had been reached by Tab.
        ui.find("loginUsernameFieldInput")->forceActiveFocus(Qt::TabFocusReason);

        // This is the expected Tab order after the user name. Its last entry shows that Tab wraps
        // from the back button round to the user name.
        const QStringList order{"loginPasswordFieldInput", "loginForgotPasswordLink", "loginSignInButton",
                                "backButtonDisc", "loginUsernameFieldInput"};
        for (const QString &next : order) {
            QTest::keyClick(ui.window(), Qt::Key_Tab);
            QVERIFY2(ui.find(next)->hasActiveFocus(), qPrintable(next));
        }
        // Backtab from the user name goes back to the back button.
        QTest::keyClick(ui.window(), Qt::Key_Backtab);
        QVERIFY(ui.find("backButtonDisc")->hasActiveFocus());

        // Space on the link opens the forgotten-password page; Esc comes back from it.
        QTest::keyClick(ui.window(), Qt::Key_Backtab);
        // Two Backtabs from the back button pass the sign-in button and land on the link.
        QTest::keyClick(ui.window(), Qt::Key_Backtab);
        QVERIFY(ui.find("loginForgotPasswordLink")->hasActiveFocus());
        QTest::keyClick(ui.window(), Qt::Key_Space);
        QVERIFY(ui.waitForRoute("/forgotPassword"));
        QTest::keyClick(ui.window(), Qt::Key_Escape);
        QVERIFY(ui.waitForRoute("/login"));

        // Enter on the focused button signs in with what was typed.
        QVERIFY(ui.type("loginUsernameField", "ann"));
        QVERIFY(ui.type("loginPasswordField", "secret"));
        // The focus is set on the button directly, so Return presses it rather than acting in a
        // text field.
        ui.find("loginSignInButton")->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(ui.window(), Qt::Key_Return);
        QVERIFY(ui.waitForRoute("/main"));
        QCOMPARE(bodyText(app.api.requestsTo("/login").first(), "password"), "secret");
    }

    // SignedIn starts with a stored sign-in, so the app stays on the splash route "/" and tries to
    // read the account, which the service refuses every time.
    void storedSignInThatKeepsFailingOffersANewAccount() {
        AppFixture app(AppFixture::SignedIn);
        app.api.on("POST", "/account", HttpResponse::json(failureReply("TokenRejected", "Try later")));
        UiHarness ui;
        QVERIFY(ui.start());
        QVERIFY(ui.waitForRoute("/"));
        QTRY_COMPARE(ui.text("splashStatusText"), "Logging ..."); // after looking for the background service
        // The failure view is built when the attempts have failed.
        QVERIFY(app.advanceUntil(
            [&] {
                // The button is looked up again at each step because it only exists once the
                // attempts have failed. The fake clock is moved for at most 60 s.
                const QQuickItem *button = ui.find("splashTryAgainButton");
                return button && button->isVisible();
            },
            60s));
        QCOMPARE(ui.text("splashFailedText"), "Failed to log in to your account");
        // Create-account replaces the splash with /signup as the only route.
        QVERIFY(ui.click("splashCreateAccountButton"));
        QVERIFY(ui.waitForRoute("/signup"));
        QCOMPARE(navigator().routeNames(), QStringList{"/signup"});
    }
};

OSTREL_TEST_MAIN(SignInScreensUiTest)
#include "tst_sign_in_screens_ui.moc"
