// The forgot-password screen: the send-code and confirm checks, the countdown, the service's answers and
// the sign-in with the new password, against a fake remote service with the clock moved.

#include "screens/auth/forgot_password_screen.h"
#include "support/app_fixture.h"
#include "support/json_text.h"
#include "support/test_main.h"

using namespace ostrel;
using namespace ostrel::test;
using namespace std::chrono_literals;

namespace {

// The two paths this screen's requests go to; the tests set the fake service's answers on them and
// count the requests sent to them.
const QString resetCodeRequest = QStringLiteral("/auth/sendpasswordresetcode");
const QString forgottenPasswordChange = QStringLiteral("/auth/changepassword");

// Sets all four form fields in the order the screen's checks read them. It submits nothing, so
// each test still calls submit() or a send button itself.
void fill(ForgotPasswordScreenState &state, const QString &email, const QString &code,
          const QString &password, const QString &confirmation) {
    state.setEmail(email);
    state.setVerificationCode(code);
    state.setPassword(password);
    state.setConfirmPassword(confirmation);
}

// The plain success answer, used for both the send-code request and the change-password request.
QByteArray done() {
    return js("{'success': true}");
}

} // namespace

class ForgotPasswordScreenTest : public QObject {
    Q_OBJECT
    using Field = ForgotPasswordScreenState::Field;

private slots:
    // In each row exactly one check fails and every field before it is valid, so the row shows
    // which field takes the focus and whether an error dialog comes with it. On this screen only
    // the password-length check shows a dialog.
    void confirmChecksRunInOrderAndStopAtTheFirstFailure_data() {
        QTest::addColumn<QStringList>("inputs"); // e-mail, code, new password, confirmation
        QTest::addColumn<Field>("focus");
        QTest::addColumn<QString>("dialog");
        const QString email = "ann@example.org";
        QTest::newRow("blank e-mail") << QStringList{"  ", "1234", "secret", "secret"} << Field::Email << "";
        QTest::newRow("no code") << QStringList{email, " ", "secret", "secret"} << Field::VerificationCode
                                 << "";
        QTest::newRow("no password") << QStringList{email, "1234", "  ", ""} << Field::Password << "";
        // The password is trimmed before its length is counted: " 12345 " is 5 characters, under
        // the minimum of 6, so the length dialog shows and the confirmation is never compared.
        QTest::newRow("five characters and blanks")
            << QStringList{email, "1234", " 12345 ", "12345"} << Field::Password
            << "Minimum password length is 6 characters";
        QTest::newRow("no confirmation")
            << QStringList{email, "1234", "123456", " "} << Field::ConfirmPassword << "";
        // A confirmation that differs from the password only moves the focus to the confirmation
        // field; this screen shows no dialog for it.
        QTest::newRow("different confirmation")
            << QStringList{email, "1234", "123456", "1234567"} << Field::ConfirmPassword << "";
    }

    void confirmChecksRunInOrderAndStopAtTheFirstFailure() {
        QFETCH(QStringList, inputs);
        QFETCH(Field, focus);
        QFETCH(QString, dialog);
        AppFixture app;
        auto state = app.showScreen<ForgotPasswordScreenState>("/forgotPassword");
        QSignalSpy focusRequests(state.get(), &ForgotPasswordScreenState::focusRequested);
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

    // The test builds the stack /signup, /login, /forgotPassword and attaches the state to the top
    // route by hand. This shows that a successful change followed by a sign-in replaces the whole
    // stack with /main.
    void changedPasswordSignsInAndMainReplacesEveryRoute() {
        AppFixture app;
        app.api.on("POST", forgottenPasswordChange, HttpResponse::json(done()));
        app.api.on("POST", "/login", HttpResponse::json(tokensReply()));
        app.api.on("POST", "/account", HttpResponse::json(accountReply()));
        navigator().replaceAll("/signup");
        navigator().push("/login");
        navigator().push("/forgotPassword");
        ForgotPasswordScreenState state;
        state.attachRoute(navigator().currentRoute());
        // The confirm button leaves the form of the address to the service.
        fill(state, " ann.example.org ", " 4321 ", " secret ", "secret ");
        state.submit();
        // The second submit while the first still runs must not send a second change; the count of
        // 1 below proves it.
        QVERIFY(state.isSubmitting());
        state.submit(); // one change at a time

        // This waits while the change, /login and /account requests are answered in turn.
        QTRY_COMPARE(navigator().routeNames(), QStringList{"/main"});
        const auto changes = app.api.requestsTo(forgottenPasswordChange);
        QCOMPARE(changes.size(), 1);
        // Values go out trimmed: " ann.example.org " becomes "ann.example.org" and " 4321 "
        // becomes "4321".
        QCOMPARE(bodyText(changes.first(), "email"), "ann.example.org");
        QCOMPARE(bodyText(changes.first(), "code"), "4321");
        QCOMPARE(bodyText(changes.first(), "password"), "secret");
        const auto logins = app.api.requestsTo("/login");
        QCOMPARE(logins.size(), 1);
        // The sign-in uses the e-mail as the user name, together with the new password.
        QCOMPARE(bodyText(logins.first(), "username"), "ann.example.org");
        QCOMPARE(bodyText(logins.first(), "password"), "secret");
        QCOMPARE(app.dialogs.shown().size(), 0);
    }

    // When the service refuses the code, no sign-in is tried, the error dialog shows, and the
    // screen stays open with its fields as typed.
    void refusedChangeSaysSoAndKeepsTheForm() {
        AppFixture app;
        app.api.on("POST", forgottenPasswordChange,
                   HttpResponse::json(failureReply("InvalidVerificationCode", "Bad code")));
        auto state = app.showScreen<ForgotPasswordScreenState>("/forgotPassword");
        fill(*state, "ann@example.org", "4321", "secret", "secret");
        state->submit();

        QTRY_VERIFY(!state->isSubmitting());
        QVERIFY(app.api.requestsTo("/login").isEmpty());
        QVERIFY(app.dialogs.waitForShown(1));
        QCOMPARE(app.dialogs.top().text, "Failed to change password");
        QCOMPARE(navigator().routeNames(), QStringList{"/forgotPassword"});
        QCOMPARE(state->password(), "secret");
    }

    // The code is spent once the password changed: a failed sign-in after it sends the user to the
    // login screen (back to it when it opened this screen), never to a second Confirm with that code.
    void changedPasswordWithFailedSignInSaysSoAndGoesToLogin_data() {
        // "below" is the stack under this screen; "after" is the stack expected once the dialog
        // has been closed.
        QTest::addColumn<QStringList>("below");
        QTest::addColumn<QStringList>("after");
        // With /signup and /login beneath, closing the dialog goes back to /login. When the screen
        // is alone, it is replaced by /login.
        QTest::newRow("from the login screen")
            << QStringList{"/signup", "/login"} << QStringList{"/signup", "/login"};
        QTest::newRow("alone") << QStringList{} << QStringList{"/login"};
    }
    void changedPasswordWithFailedSignInSaysSoAndGoesToLogin() {
        QFETCH(QStringList, below);
        QFETCH(QStringList, after);
        AppFixture app;
        app.api.on("POST", forgottenPasswordChange, HttpResponse::json(done()));
        app.api.on("POST", "/login", HttpResponse::json(failureReply("InvalidPassword", "Wrong")));
        // The first route of "below" replaces the stack, or /forgotPassword does when "below" is
        // empty; then the rest of "below" and /forgotPassword are pushed on top.
        navigator().replaceAll(below.isEmpty() ? "/forgotPassword" : below.first());
        for (const QString &route : below.mid(1) + QStringList{"/forgotPassword"})
            navigator().push(route);
        ForgotPasswordScreenState state;
        state.attachRoute(navigator().currentRoute());
        fill(state, "ann@example.org", "4321", "secret", "secret");
        state.submit();

        QVERIFY(app.dialogs.waitForShown(1));
        QCOMPARE(app.dialogs.top().text, "Your password was changed. Please, sign in with the new password.");
        QCOMPARE(app.api.requestsTo("/login").size(), 1);
        // Pressing the dialog's first button starts the move to the login screen.
        app.dialogs.press(0);
        QTRY_COMPARE(navigator().routeNames(), after);
        // There is still only one change request, so the failed sign-in led to no second Confirm.
        QCOMPARE(app.api.requestsTo(forgottenPasswordChange).size(), 1);
    }

    // Unlike Confirm, the send-code button checks the address's form. A blank address, one without
    // "@" and one whose domain has no dot each stop it without a dialog.
    void sendCodeAsksForAWholeAddressFirst_data() {
        QTest::addColumn<QString>("email");
        QTest::newRow("blank") << "   ";
        QTest::newRow("no at sign") << "ann.example.org";
        QTest::newRow("no dot in the domain") << "ann@example";
    }

    void sendCodeAsksForAWholeAddressFirst() {
        QFETCH(QString, email);
        AppFixture app;
        auto state = app.showScreen<ForgotPasswordScreenState>("/forgotPassword");
        state->setEmail(email);
        state->sendCodeButtonClicked();
        QCOMPARE(state->focusedField(), Field::Email);
        QVERIFY(!state->isSendingCode());
        app.advance(1s);
        QVERIFY(app.api.requests().isEmpty());
        QCOMPARE(app.dialogs.shown().size(), 0);
    }

    // Opened NotDrawn, the send button has an empty title until firstFrameDrawn() is called.
    void sentCodeStartsTheCountdownThatClosingTheScreenStops() {
        AppFixture app;
        app.api.on("POST", resetCodeRequest, HttpResponse::json(done()));
        auto state = app.showScreen<ForgotPasswordScreenState>("/forgotPassword", AppFixture::NotDrawn);
        QCOMPARE(state->sendButtonTitle(), "");
        state->firstFrameDrawn();
        QCOMPARE(state->sendButtonTitle(), "Send");
        state->setEmail(" ann@example.org ");
        state->sendCodeButtonClicked();
        // While the request runs, the button can't be pressed again.
        QVERIFY(state->isSendingCode());
        QVERIFY(!state->canSendCode());

        QTRY_VERIFY(!state->isSendingCode());
        QCOMPARE(bodyText(app.api.requestsTo(resetCodeRequest).first(), "email"), "ann@example.org");
        // On success, the countdown starts at 60, the focus moves to the code field and a success
        // dialog shows.
        QCOMPARE(state->sendCodeCountdown(), 60);
        QCOMPARE(state->focusedField(), Field::VerificationCode);
        QVERIFY(app.dialogs.waitForShown(1));
        QCOMPARE(app.dialogs.top().kind, DialogKind::Success);
        QCOMPARE(app.dialogs.top().text, "Check your email for the verification code");

        // After 1 s the title reads "59 s". After 59 s more, 60 s in all, it reads "0 s" and the
        // button is usable again. One more second brings back "Send".
        app.clock().advance(1s);
        QCOMPARE(state->sendButtonTitle(), "59 s");
        // This click during the countdown sends nothing, as the count of one request below shows.
        state->sendCodeButtonClicked(); // disabled during the countdown
        app.clock().advance(59s);
        QCOMPARE(state->sendButtonTitle(), "0 s");
        QVERIFY(state->canSendCode());
        app.clock().advance(1s);
        QCOMPARE(state->sendButtonTitle(), "Send");
        QCOMPARE(app.api.requestsTo(resetCodeRequest).size(), 1);

        // A second send restarts the countdown at 60. Replacing the stack with /login closes the
        // screen, and the countdown still reads 60 after 3 s more, so its timer stopped with the
        // screen.
        state->sendCodeButtonClicked();
        QTRY_COMPARE(state->sendCodeCountdown(), 60);
        navigator().replaceAll("/login");
        app.clock().advance(3s);
        QCOMPARE(state->sendCodeCountdown(), 60);
    }

    // A row with an empty reply has its request dropped, with no answer at all.
    void sendFailuresChooseTheirTextAndFocus_data() {
        QTest::addColumn<QByteArray>("reply"); // empty: no base answers
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<Field>("focus");
        // AccountNotFound gets its own text only when the message is exactly "Account not found or
        // banned". The same code with another message falls back to the generic text.
        QTest::newRow("unknown account") << failureReply("AccountNotFound", "Account not found or banned")
                                         << "Account not found" << Field::Password;
        QTest::newRow("other message") << failureReply("AccountNotFound", "Account banned")
                                       << "Failed to send verification code" << Field::Password;
        QTest::newRow("nothing said")
            << js("{'success': false}") << "Failed to send verification code" << Field::Password;
        // Answered failures leave the focus where it was, on Password as set below. Only the
        // unanswered request moves the focus to the code field.
        QTest::newRow("no answer") << QByteArray() << "Failed to send verification code"
                                   << Field::VerificationCode;
    }

    void sendFailuresChooseTheirTextAndFocus() {
        QFETCH(QByteArray, reply);
        QFETCH(QString, dialog);
        QFETCH(Field, focus);
        AppFixture app;
        app.api.on("POST", resetCodeRequest,
                   reply.isEmpty() ? HttpResponse::dropped() : HttpResponse::json(reply));
        auto state = app.showScreen<ForgotPasswordScreenState>("/forgotPassword");
        state->setEmail("ann@example.org");
        // The focus is set to Password first, so each row can show whether a failure moves it.
        state->setFocusedField(Field::Password);
        state->sendCodeButtonClicked();

        // The longer wait of 10000 gives the dropped request time to end in a dialog.
        QVERIFY(app.dialogs.waitForShown(1, 10000));
        QCOMPARE(app.dialogs.top().title, "Error");
        QCOMPARE(app.dialogs.top().text, dialog);
        QVERIFY(!state->isSendingCode());
        // A failed send starts no countdown, so a new code can be asked for at once.
        QCOMPARE(state->sendCodeCountdown(), 0);
        QVERIFY(state->canSendCode());
        QCOMPARE(state->focusedField(), focus);
        // The service's refusals are no faults of the client (unanswered requests report themselves).
        if (!reply.isEmpty()) QCOMPARE(app.reporter.exceptions.size(), 0);
    }
};

OSTREL_TEST_MAIN(ForgotPasswordScreenTest)
#include "tst_forgot_password_screen.moc"
