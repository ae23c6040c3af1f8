// The login screen's checks, sign-in and failure dialog, against a fake remote service.

#include "app/app.h"
#include "screens/auth/login_screen.h"
#include "support/app_fixture.h"
#include "support/task_outcome.h"
#include "support/test_main.h"

using namespace ostrel;
using namespace ostrel::test;
using namespace std::chrono_literals;

class LoginScreenTest : public QObject {
    Q_OBJECT
    using Field = LoginScreenState::Field;

private slots:
    // Each row leaves one field empty or blank. The user name is checked first, so when both are
    // empty the focus goes to it.
    void emptyFieldTakesTheFocusAndNothingIsSent_data() {
        QTest::addColumn<QString>("username");
        QTest::addColumn<QString>("password");
        QTest::addColumn<Field>("focus");
        QTest::newRow("no user name") << ""
                                      << "secret1" << Field::Username;
        // Blanks and tabs count as empty, because the user name is trimmed before it is checked.
        QTest::newRow("blank user name") << " \t "
                                         << "secret1" << Field::Username;
        QTest::newRow("both empty") << ""
                                    << "" << Field::Username;
        QTest::newRow("blank password") << "ann"
                                        << "   " << Field::Password;
    }

    void emptyFieldTakesTheFocusAndNothingIsSent() {
        QFETCH(QString, username);
        QFETCH(QString, password);
        QFETCH(Field, focus);
        AppFixture app;
        auto state = app.showScreen<LoginScreenState>("/login");
        QSignalSpy focusRequests(state.get(), &LoginScreenState::focusRequested);
        state->setUsername(username);
        state->setPassword(password);
        state->loginButtonClicked();
        QCOMPARE(focusRequests.size(), 1);
        // The focusRequested signal carries the field as its first argument, and it must match the
        // stored focused field.
        QCOMPARE(focusRequests.first().first().value<Field>(), focus);
        QCOMPARE(state->focusedField(), focus);
        QVERIFY(!state->isBusy());
        // Moving the clock by 1 s gives any delayed request time to go out before the check that
        // none did.
        app.advance(1s);
        QVERIFY(app.api.requests().isEmpty());
        QCOMPARE(app.dialogs.shown().size(), 0);
    }

    // The stack starts as /signup with /login above it; a successful sign-in replaces both with
    // /main.
    void signInSendsTrimmedValuesAndReplacesTheStackWithMain() {
        AppFixture app;
        app.api.on("POST", "/login", HttpResponse::json(tokensReply()));
        app.api.on("POST", "/account", HttpResponse::json(accountReply()));
        navigator().replaceAll("/signup");
        navigator().push("/login");
        LoginScreenState state;
        state.attachRoute(navigator().currentRoute());
        state.setUsername("  ann@example.org ");
        state.setPassword(" secret1 ");
        state.loginButtonClicked();
        QVERIFY(state.isBusy());
        state.loginButtonClicked(); // the button has no action while busy

        QTRY_COMPARE(navigator().routeNames(), QStringList{"/main"});
        QVERIFY(!state.isBusy());
        const auto logins = app.api.requestsTo("/login");
        QCOMPARE(logins.size(), 1);
        QCOMPARE(bodyText(logins.first(), "username"), "ann@example.org");
        QCOMPARE(bodyText(logins.first(), "password"), "secret1");
        // A successful sign-in fills the error reporter's user record with the e-mail, the app's
        // device identifier as its id and the ip-address value checked below. It also records one
        // start message.
        QCOMPARE(app.reporter.user.email, "ann@example.org");
        QCOMPARE(app.reporter.user.id, awaitTask(App().generateOrRecoverDeviceIdentifier()));
        QCOMPARE(app.reporter.user.ipAddress, "{{auto}}");
        QCOMPARE(app.reporter.messages, QStringList{"Starting GUI (1.125)"});
        QCOMPARE(app.dialogs.shown().size(), 0);
    }

    // There are two ways to fail: /login refuses the password, or /login gives tokens and /account
    // then fails. Both end in the same dialog.
    void everyFailureShowsTheOneDialogAndReenablesTheButton_data() {
        QTest::addColumn<QByteArray>("loginReply");
        QTest::addColumn<QByteArray>("accountReply");
        QTest::newRow("wrong password") << failureReply("InvalidPassword", "Wrong password") << QByteArray();
        QTest::newRow("account not readable") << tokensReply() << failureReply("Unknown", "Try later");
    }

    void everyFailureShowsTheOneDialogAndReenablesTheButton() {
        QFETCH(QByteArray, loginReply);
        QFETCH(QByteArray, accountReply);
        AppFixture app;
        app.api.on("POST", "/login", HttpResponse::json(loginReply));
        // With an empty accountReply, no /account handler is set, since /login fails before
        // /account would be asked.
        if (!accountReply.isEmpty()) app.api.on("POST", "/account", HttpResponse::json(accountReply));
        auto state = app.showScreen<LoginScreenState>("/login");
        QSignalSpy busyChanges(state.get(), &LoginScreenState::busyChanged);
        state->setUsername("ann");
        state->setPassword("wrong-password");
        state->loginButtonClicked();

        QVERIFY(app.dialogs.waitForShown(1));
        QCOMPARE(app.dialogs.top().title, "Error");
        QCOMPARE(app.dialogs.top().text, "Failed to login. Please, check your password.");
        QCOMPARE(app.dialogs.top().buttons, QStringList{"OK"});
        // busyChanged fires twice, once on becoming busy and once on going back to idle.
        QCOMPARE(busyChanges.size(), 2);
        QVERIFY(!state->isBusy());
        QCOMPARE(state->username(), "ann");
        QCOMPARE(state->password(), "wrong-password");
        QCOMPARE(navigator().routeNames(), QStringList{"/login"});
        // No start message is recorded, since one is only recorded after a full sign-in.
        QVERIFY(app.reporter.messages.isEmpty());
    }

    // The forgot-password screen is pushed above login rather than replacing it.
    void forgotPasswordLinkOpensItsScreenAboveLogin() {
        AppFixture app;
        auto state = app.showScreen<LoginScreenState>("/login");
        state->openForgotPassword();
        QCOMPARE(navigator().routeNames(), QStringList({"/login", "/forgotPassword"}));
    }
};

OSTREL_TEST_MAIN(LoginScreenTest)
#include "tst_login_screen.moc"
