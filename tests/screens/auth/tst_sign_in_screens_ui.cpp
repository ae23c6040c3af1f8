// End to end through the real pages: the splash, signup and login screens in the root view, offscreen,
// against a fake remote service with the clock moved.

#include "support/app_fixture.h"
#include "support/json_text.h"
#include "support/object_names.h"
#include "support/test_main.h"
#include "support/ui_harness.h"

using namespace ostrel;
using namespace ostrel::test;
using namespace std::chrono_literals;

class SignInScreensUiTest : public QObject {
    Q_OBJECT

private slots:
    void newUserSignsUpFromTheSplashScreen() {
        AppFixture app;
        app.api.on("POST", "/account/sendregistrationcode", HttpResponse::json(js("{'success': true}")));
        app.api.on("POST", "/register2", HttpResponse::json(tokensReply()));
        app.api.on("POST", "/account", HttpResponse::json(accountReply()));
        UiHarness ui;
        QVERIFY(ui.start());
        QVERIFY(ui.waitForRoute("/signup"));
        QCOMPARE(ui.text(names::signup::title), "Sign Up");
        QVERIFY(!ui.find(names::shell::backButton));
        QCOMPARE(ui.text(names::signup::sendCodeTitle), "Send");

        QVERIFY(ui.type(names::signup::emailField, "ann@example.org"));
        QVERIFY(ui.click(names::signup::sendCodeButton));
        QVERIFY(ui.waitForDialog());
        QCOMPARE(ui.text(names::shell::dialogText), "Check your email for the verification code");
        QVERIFY(ui.click(names::shell::dialogButton(0)));
        QVERIFY(ui.waitForNoDialog());
        app.clock().advance(1s);
        QCOMPARE(ui.text(names::signup::sendCodeTitle), "59 s");
        QVERIFY(!ui.find(names::signup::sendCodeButton)->property("hasAction").toBool());

        // The code field has the focus once the code was sent and the dialog closed.
        QVERIFY(ui.waitUntil(
            [&] { return ui.find(names::kit::fieldInput(names::signup::codeField))->hasActiveFocus(); }));
        QVERIFY(ui.type(names::signup::codeField, "4321"));
        QVERIFY(ui.type(names::signup::passwordField, "secret"));
        QCOMPARE(ui.text(names::kit::fieldInput(names::signup::passwordField)), "secret");
        QCOMPARE(
            ui.find(names::kit::fieldInput(names::signup::passwordField))->property("displayText").toString(),
            "••••••");
        // A hidden password can be pasted over or selected, never copied or cut out.
        QQuickItem *password = ui.find(names::kit::fieldInput(names::signup::passwordField));
        QTest::mouseClick(ui.window(), Qt::RightButton, Qt::NoModifier,
                          password->mapToScene(QPointF(20, password->height() / 2)).toPoint());
        QVERIFY(ui.waitUntil([&] {
            return ui.find(names::kit::menuEntry(names::signup::passwordField, "selectAll")) != nullptr;
        }));
        QVERIFY(ui.find(names::kit::menuEntry(names::signup::passwordField, "paste")));
        QVERIFY(!ui.find(names::kit::menuEntry(names::signup::passwordField, "copy")));
        QVERIFY(!ui.find(names::kit::menuEntry(names::signup::passwordField, "cut")));
        QVERIFY(ui.click(names::kit::menuEntry(names::signup::passwordField, "selectAll")));
        QCOMPARE(password->property("selectedText").toString(), "secret");
        QVERIFY(ui.type(names::signup::confirmPasswordField, "secret"));
        QVERIFY(ui.click(names::signup::button));
        QVERIFY(ui.waitForRoute("/main"));
        QCOMPARE(navigator().routeNames(), QStringList{"/main"});
        QCOMPARE(bodyText(app.api.requestsTo("/register2").first(), "password"), "secret");
    }

    void signupChecksMoveTheFocusAndExplainThemselves() {
        AppFixture app;
        UiHarness ui;
        QVERIFY(ui.start());
        QVERIFY(ui.waitForRoute("/signup"));
        QVERIFY(ui.type(names::signup::emailField, "ann"));
        QVERIFY(ui.type(names::signup::passwordField, "x"));
        QVERIFY(ui.click(names::signup::button));
        QVERIFY(ui.waitForDialog());
        QCOMPARE(ui.text(names::shell::dialogText), "Entered email is invalid");
        QVERIFY(ui.click(names::shell::dialogButton(0)));
        QVERIFY(ui.waitForNoDialog());
        QVERIFY(ui.waitUntil(
            [&] { return ui.find(names::kit::fieldInput(names::signup::emailField))->hasActiveFocus(); }));
    }

    void returningUserSignsInFromTheSignupScreen() {
        AppFixture app;
        app.api.on("POST", "/login", HttpResponse::json(failureReply("InvalidPassword", "Wrong")));
        UiHarness ui;
        QVERIFY(ui.start());
        QVERIFY(ui.waitForRoute("/signup"));
        QVERIFY(ui.click(names::signup::loginLink));
        QVERIFY(ui.waitForRoute("/login"));
        QCOMPARE(ui.text(names::login::title), "SIGN IN");

        // An empty user name takes the focus; nothing is sent.
        QVERIFY(ui.click(names::login::signInButton));
        QVERIFY(ui.find(names::kit::fieldInput(names::login::usernameField))->hasActiveFocus());
        QVERIFY(ui.type(names::login::usernameField, "ann"));
        QVERIFY(ui.type(names::login::passwordField, "wrong"));
        QVERIFY(ui.click(names::login::signInButton));
        QVERIFY(ui.waitForDialog());
        QCOMPARE(ui.text(names::shell::dialogText), "Failed to login. Please, check your password.");
        QVERIFY(ui.click(names::shell::dialogButton(0)));
        QVERIFY(ui.waitForNoDialog());
        QVERIFY(ui.find(names::login::signInButton)->property("hasAction").toBool());

        app.api.on("POST", "/login", HttpResponse::json(tokensReply()));
        app.api.on("POST", "/account", HttpResponse::json(accountReply()));
        QVERIFY(ui.click(names::login::signInButton));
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
        QVERIFY(ui.click(names::signup::loginLink));
        QVERIFY(ui.waitForRoute("/login"));
        ui.find(names::kit::fieldInput(names::login::usernameField))->forceActiveFocus(Qt::TabFocusReason);

        const QStringList order{names::kit::fieldInput(names::login::passwordField),
                                names::login::forgotPasswordLink, names::login::signInButton,
                                names::shell::backButtonDisc,
                                names::kit::fieldInput(names::login::usernameField)};
        for (const QString &next : order) {
            QTest::keyClick(ui.window(), Qt::Key_Tab);
            QVERIFY2(ui.find(next)->hasActiveFocus(), qPrintable(next));
        }
        QTest::keyClick(ui.window(), Qt::Key_Backtab);
        QVERIFY(ui.find(names::shell::backButtonDisc)->hasActiveFocus());

        // Space on the link opens the forgotten-password page; Esc comes back from it.
        QTest::keyClick(ui.window(), Qt::Key_Backtab);
        QTest::keyClick(ui.window(), Qt::Key_Backtab);
        QVERIFY(ui.find(names::login::forgotPasswordLink)->hasActiveFocus());
        QTest::keyClick(ui.window(), Qt::Key_Space);
        QVERIFY(ui.waitForRoute("/forgotPassword"));
        QTest::keyClick(ui.window(), Qt::Key_Escape);
        QVERIFY(ui.waitForRoute("/login"));

        // Enter on the focused button signs in with what was typed.
        QVERIFY(ui.type(names::login::usernameField, "ann"));
        QVERIFY(ui.type(names::login::passwordField, "secret"));
        ui.find(names::login::signInButton)->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(ui.window(), Qt::Key_Return);
        QVERIFY(ui.waitForRoute("/main"));
        QCOMPARE(bodyText(app.api.requestsTo("/login").first(), "password"), "secret");
    }

    void storedSignInThatKeepsFailingOffersANewAccount() {
        AppFixture app(AppFixture::SignedIn);
        app.api.on("POST", "/account", HttpResponse::json(failureReply("TokenRejected", "Try later")));
        UiHarness ui;
        QVERIFY(ui.start());
        QVERIFY(ui.waitForRoute("/"));
        // after looking for the background service
        QTRY_COMPARE(ui.text(names::splash::statusText), "Logging ...");
        // The failure view is built when the attempts have failed.
        QVERIFY(app.advanceUntil(
            [&] {
                const QQuickItem *button = ui.find(names::splash::tryAgainButton);
                return button && button->isVisible();
            },
            60s));
        QCOMPARE(ui.text(names::splash::failedText), "Failed to log in to your account");
        QVERIFY(ui.click(names::splash::createAccountButton));
        QVERIFY(ui.waitForRoute("/signup"));
        QCOMPARE(navigator().routeNames(), QStringList{"/signup"});
    }
};

OSTREL_TEST_MAIN(SignInScreensUiTest)
#include "tst_sign_in_screens_ui.moc"
