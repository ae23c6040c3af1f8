// The signup screen's checks, the send-code countdown, registration and the service's error codes,
// against a fake remote service with the clock moved.

#include "screens/auth/signup_screen.h"
#include "support/app_fixture.h"
#include "support/fake_http_server.h"
#include "support/json_text.h"
#include "support/test_main.h"

using namespace ostrel;
using namespace ostrel::test;
using namespace std::chrono_literals;

namespace {

// The path the send-code request goes to; the tests set the fake service's answer on it and count
// the requests sent to it.
const QString registrationCodeRequest = QStringLiteral("/account/sendregistrationcode");

// Sets all four form fields in the order the screen's checks read them. It submits nothing, so
// each test still calls submit() or the send button itself.
void fill(SignupScreenState &state, const QString &email, const QString &code, const QString &password,
          const QString &confirmation) {
    state.setEmail(email);
    state.setVerificationCode(code);
    state.setPassword(password);
    state.setConfirmPassword(confirmation);
}

// The plain success answer for the registration-code request.
QByteArray sentReply() {
    return js("{'success': true}");
}

} // namespace

class SignupScreenTest : public QObject {
    Q_OBJECT
    using Field = SignupScreenState::Field;

private slots:
    // In each row exactly one check fails and every field before it is valid. Unlike the
    // forgot-password screen, this screen also checks the e-mail's form at submit, with a dialog.
    void checksRunInOrderAndStopAtTheFirstFailure_data() {
        QTest::addColumn<QStringList>("inputs"); // e-mail, code, password, confirmation
        QTest::addColumn<Field>("focus");
        QTest::addColumn<QString>("dialog");
        const QString email = "ann@example.org";
        QTest::newRow("no e-mail") << QStringList{"  ", "", "", ""} << Field::Email << "";
        QTest::newRow("no at sign") << QStringList{"ann.example.org", "", "", ""} << Field::Email
                                    << "Entered email is invalid";
        QTest::newRow("no code") << QStringList{" " + email + " ", " ", "", ""} << Field::VerificationCode
                                 << "";
        QTest::newRow("no password") << QStringList{email, "1234", "", ""} << Field::Password << "";
        // "  12345  " trims to 5 characters, under the minimum of 6, so the length dialog shows.
        QTest::newRow("five characters and blanks")
            << QStringList{email, "1234", "  12345  ", ""} << Field::Password
            << "Minimum password length is 6 characters";
        QTest::newRow("no confirmation")
            << QStringList{email, "1234", "123456", " "} << Field::ConfirmPassword << "";
        // A differing confirmation shows "Passwords do not match" and moves the focus to the
        // password field, not to the confirmation.
        QTest::newRow("different confirmation")
            << QStringList{email, "1234", "123456", "1234567"} << Field::Password << "Passwords do not match";
    }

    void checksRunInOrderAndStopAtTheFirstFailure() {
        QFETCH(QStringList, inputs);
        QFETCH(Field, focus);
        QFETCH(QString, dialog);
        AppFixture app;
        auto state = app.showScreen<SignupScreenState>("/signup");
        QSignalSpy focusRequests(state.get(), &SignupScreenState::focusRequested);
        fill(*state, inputs[0], inputs[1], inputs[2], inputs[3]);
        state->submit();

        // Exactly one focus request is made per failed submit, whichever check failed.
        QCOMPARE(focusRequests.size(), 1);
        QCOMPARE(state->focusedField(), focus);
        QVERIFY(!state->isSubmitting());
        if (dialog.isEmpty()) {
            QCOMPARE(app.dialogs.shown().size(), 0);
        } else {
            QVERIFY(app.dialogs.waitForShown(1));
            QCOMPARE(app.dialogs.top().title, "Error");
            QCOMPARE(app.dialogs.top().text, dialog);
        }
        // Moving the clock by 1 s gives any delayed request time to go out before the check that
        // none did.
        app.advance(1s);
        QVERIFY(app.api.requests().isEmpty());
    }

    // The stack /signup, /login, /signup ends as /signup, /login, /main, so only this screen's own
    // route is replaced by /main.
    void registrationSendsTrimmedValuesAndMainTakesTheScreensPlace() {
        AppFixture app;
        app.api.on("POST", "/register2", HttpResponse::json(tokensReply()));
        app.api.on("POST", "/account", HttpResponse::json(accountReply()));
        navigator().replaceAll("/signup");
        navigator().push("/login");
        navigator().push("/signup");
        SignupScreenState state;
        state.attachRoute(navigator().currentRoute());
        // A password and a confirmation that differ only by blanks at their ends are equal.
        fill(state, " ann@example.org ", " 4321 ", " secret ", "secret  ");
        state.submit();
        QVERIFY(state.isSubmitting());
        state.submit(); // no second registration while one runs

        QTRY_COMPARE(navigator().routeNames(), QStringList({"/signup", "/login", "/main"}));
        QVERIFY(!state.isSubmitting());
        const auto registrations = app.api.requestsTo("/register2");
        QCOMPARE(registrations.size(), 1);
        // All three values go out trimmed.
        QCOMPARE(bodyText(registrations.first(), "email"), "ann@example.org");
        QCOMPARE(bodyText(registrations.first(), "code"), "4321");
        QCOMPARE(bodyText(registrations.first(), "password"), "secret");
        QCOMPARE(app.dialogs.shown().size(), 0);
    }

    // /register2 gives tokens, but the /account request that follows is dropped, so the
    // registration as a whole fails. The screen stays open and keeps its fields.
    void refusedRegistrationShowsFailedToSignUp() {
        AppFixture app;
        app.api.on("POST", "/register2", HttpResponse::json(tokensReply()));
        app.api.on("POST", "/account", HttpResponse::dropped());
        auto state = app.showScreen<SignupScreenState>("/signup");
        fill(*state, "ann@example.org", "4321", "secret", "secret");
        state->submit();
        QVERIFY(app.dialogs.waitForShown(1, 10000));
        QCOMPARE(app.dialogs.top().text, "Failed to sign up");
        QVERIFY(!state->isSubmitting());
        QCOMPARE(navigator().routeNames(), QStringList{"/signup"});
        QCOMPARE(state->email(), "ann@example.org");
    }

    // Here only a blank address stops the send button; the next test shows that its form is not
    // checked.
    void blankEmailTakesTheFocusInsteadOfRequestingACode() {
        AppFixture app;
        auto state = app.showScreen<SignupScreenState>("/signup");
        state->setEmail("   ");
        state->sendCodeButtonClicked();
        QCOMPARE(state->focusedField(), Field::Email);
        QVERIFY(!state->isSendingCode());
        app.advance(1s);
        QVERIFY(app.api.requests().isEmpty());
    }

    void sentCodeStartsTheSixtySecondCountdown() {
        AppFixture app;
        app.api.on("POST", registrationCodeRequest, HttpResponse::json(sentReply()));
        auto state = app.showScreen<SignupScreenState>("/signup");
        // Opened drawn, the button reads "Send" at once.
        QCOMPARE(state->sendButtonTitle(), "Send");
        // The form of the address is the service's business here.
        state->setEmail(" ann.example.org ");
        state->sendCodeButtonClicked();
        QVERIFY(state->isSendingCode());
        QVERIFY(!state->canSendCode());

        QTRY_VERIFY(!state->isSendingCode());
        QCOMPARE(bodyText(app.api.requestsTo(registrationCodeRequest).first(), "email"), "ann.example.org");
        // Right after success the countdown is 60 but the title still reads "Send"; it switches to
        // seconds only on the first tick.
        QCOMPARE(state->sendCodeCountdown(), 60);
        QCOMPARE(state->sendButtonTitle(), "Send");
        QCOMPARE(state->focusedField(), Field::VerificationCode);
        QVERIFY(app.dialogs.waitForShown(1));
        QCOMPARE(app.dialogs.top().kind, DialogKind::Success);
        QCOMPARE(app.dialogs.top().text, "Check your email for the verification code");

        // After 1 s the count is 59 and the title "59 s". After 58 s more the title is "1 s" and
        // the button is still disabled. One more second makes 60 s: the count is 0, the title "0
        // s" and the button usable. A last second restores "Send".
        app.clock().advance(1s);
        QCOMPARE(state->sendCodeCountdown(), 59);
        QCOMPARE(state->sendButtonTitle(), "59 s");
        // The accessible name spells out the seconds left, and once the countdown is over it goes
        // back to "Send code".
        QCOMPARE(state->sendButtonAccessibleName(), "Send code, 59 seconds left");
        state->sendCodeButtonClicked(); // disabled during the countdown
        app.clock().advance(58s);
        QCOMPARE(state->sendButtonTitle(), "1 s");
        QVERIFY(!state->canSendCode());
        app.clock().advance(1s);
        QCOMPARE(state->sendCodeCountdown(), 0);
        QCOMPARE(state->sendButtonTitle(), "0 s");
        QVERIFY(state->canSendCode());
        app.clock().advance(1s);
        QCOMPARE(state->sendButtonTitle(), "Send");
        QCOMPARE(state->sendButtonAccessibleName(), "Send code");
        // Only one request went out, despite the click during the countdown.
        QCOMPARE(app.api.requestsTo(registrationCodeRequest).size(), 1);
    }

    // The service answered without saying it sent the code: no countdown, the code field takes the focus.
    void unsentCodeSaysSoAndStartsNoCountdown() {
        AppFixture app;
        // 'no' is a string, not true, so this reply does not count as success.
        app.api.on("POST", registrationCodeRequest, HttpResponse::json(js("{'success': 'no'}")));
        auto state = app.showScreen<SignupScreenState>("/signup");
        state->setEmail("ann@example.org");
        state->sendCodeButtonClicked();
        QVERIFY(app.dialogs.waitForShown(1));
        QCOMPARE(app.dialogs.top().text, "Failed to send verification code");
        QVERIFY(!state->isSendingCode());
        QCOMPARE(state->sendCodeCountdown(), 0);
        QVERIFY(state->canSendCode());
        QCOMPARE(state->focusedField(), Field::VerificationCode);
    }

    // Known error codes have their own texts. Any other code shows the service's message, a
    // message without a code is shown as it is, and with neither the dialog says "Unexpected
    // error".
    void serviceErrorCodesChooseTheMessage_data() {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("dialog");
        QTest::newRow("user name taken")
            << failureReply("UsernameAlreadyTaken", "Taken") << "Username already taken";
        QTest::newRow("e-mail taken") << failureReply("EmailAlreadyTaken", "Taken") << "Email already taken";
        QTest::newRow("wrong code") << failureReply("InvalidVerificationCode", "Bad code")
                                    << "Verification code is invalid";
        QTest::newRow("unlisted code")
            << failureReply("TooManyRequests", "Slow down, please") << "Slow down, please";
        QTest::newRow("no code") << js("{'success': false, 'message': 'Closed today'}") << "Closed today";
        QTest::newRow("nothing said") << js("{'success': false}") << "Unexpected error";
    }

    void serviceErrorCodesChooseTheMessage() {
        QFETCH(QByteArray, reply);
        QFETCH(QString, dialog);
        AppFixture app;
        app.api.on("POST", registrationCodeRequest, HttpResponse::json(reply));
        // The same reply answers both requests, so each row checks both the send button and the
        // registration.
        app.api.on("POST", "/register2", HttpResponse::json(reply));
        auto state = app.showScreen<SignupScreenState>("/signup");
        fill(*state, "ann@example.org", "4321", "secret", "secret");
        // The focus is set to Password so the row can show that it stays there.
        state->setFocusedField(Field::Password);

        state->sendCodeButtonClicked();
        QVERIFY(app.dialogs.waitForShown(1));
        QCOMPARE(app.dialogs.top().text, dialog);
        QVERIFY(!state->isSendingCode());
        // No countdown: another code may be asked for at once; the focus stays.
        QCOMPARE(state->sendCodeCountdown(), 0);
        QVERIFY(state->canSendCode());
        QCOMPARE(state->focusedField(), Field::Password);
        // The first dialog is closed so the next one is counted as the second shown.
        app.dialogs.press(0);

        state->submit();
        QVERIFY(app.dialogs.waitForShown(2));
        QCOMPARE(app.dialogs.top().text, dialog);
        QVERIFY(!state->isSubmitting());
        QCOMPARE(navigator().routeNames(), QStringList{"/signup"});
    }

    // Failures that are not the service's explicit answer (a broken or missing reply on every base): each
    // button ends with its own failure text and is usable again.
    void brokenAnswersEndInTheButtonsOwnFailure_data() {
        QTest::addColumn<HttpResponse>("reply");
        // The rows cover a body that isn't JSON, JSON that isn't an object, a 500 status even with
        // a success body, and a dropped connection.
        QTest::newRow("not JSON") << HttpResponse::json("<html>busy</html>");
        QTest::newRow("JSON array") << HttpResponse::json("[true]");
        QTest::newRow("server error") << HttpResponse::json(sentReply(), 500);
        QTest::newRow("connection dropped") << HttpResponse::dropped();
    }

    void brokenAnswersEndInTheButtonsOwnFailure() {
        QFETCH(HttpResponse, reply);
        AppFixture app;
        app.api.on("POST", registrationCodeRequest, reply);
        app.api.on("POST", "/register2", reply);
        auto state = app.showScreen<SignupScreenState>("/signup");
        fill(*state, "ann@example.org", "4321", "secret", "secret");

        state->sendCodeButtonClicked();
        QVERIFY(app.dialogs.waitForShown(1, 10000));
        // The send button ends with its own text, and the registration below ends with "Failed to
        // sign up".
        QCOMPARE(app.dialogs.top().text, "Failed to send verification code");
        QVERIFY(state->canSendCode());
        QCOMPARE(state->sendCodeCountdown(), 0);
        app.dialogs.press(0);

        state->submit();
        QVERIFY(app.dialogs.waitForShown(2, 10000));
        QCOMPARE(app.dialogs.top().text, "Failed to sign up");
        QVERIFY(!state->isSubmitting());
        QCOMPARE(navigator().routeNames(), QStringList{"/signup"});
    }

    // The login link pushes /login above the signup screen rather than replacing it.
    void linksOpenLoginAboveTheScreen() {
        AppFixture app;
        auto state = app.showScreen<SignupScreenState>("/signup");
        state->openLogin();
        QCOMPARE(navigator().routeNames(), QStringList({"/signup", "/login"}));
    }
};

OSTREL_TEST_MAIN(SignupScreenTest)
#include "tst_signup_screen.moc"
