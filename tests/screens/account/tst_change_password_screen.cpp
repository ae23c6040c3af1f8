// The change-password screen: its checks in order, the emptied confirmation, and the service's answer,
// against a fake remote service with the clock moved.

#include "screens/account/change_password_screen.h"
#include "support/app_fixture.h"
#include "support/json_text.h"
#include "support/test_main.h"

using namespace ostrel;
using namespace ostrel::test;
using namespace std::chrono_literals;

namespace {

// The request path is shared by the checks that expect no request and the checks that expect
// exactly one.
const QString changeMyPasswordRequest = QStringLiteral("/account/changemypassword");

} // namespace

// Field names the input that the screen wants focused, which lets the tests compare focus without
// a window.
class ChangePasswordScreenTest : public QObject {
    Q_OBJECT
    using Field = ChangePasswordScreenState::Field;

private slots:
    // The checks run in order and stop at the first that fails. A password of blanks only moves
    // the focus to the new password, with no dialog, even though the confirmation is filled. "
    // 12345 " is trimmed to 5 characters and fails the 6-character minimum with a dialog. A valid
    // password with a blank confirmation moves the focus to the confirmation, again with no
    // dialog.
    void checksRunInOrderAndStopAtTheFirstFailure_data() {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("confirmation");
        QTest::addColumn<Field>("focus");
        QTest::addColumn<QString>("dialog");
        QTest::newRow("no password") << "  "
                                     << "secret" << Field::NewPassword << "";
        QTest::newRow("five characters and blanks")
            << " 12345 "
            << "12345" << Field::NewPassword << "Minimum password length is 6 characters";
        QTest::newRow("no confirmation") << "123456"
                                         << " " << Field::ConfirmPassword << "";
    }

    void checksRunInOrderAndStopAtTheFirstFailure() {
        QFETCH(QString, password);
        QFETCH(QString, confirmation);
        QFETCH(Field, focus);
        QFETCH(QString, dialog);
        AppFixture app;
        app.signIn(AppFixture::account());
        auto state = app.showScreen<ChangePasswordScreenState>("/changePassword");
        state->setNewPassword(password);
        state->setConfirmPassword(confirmation);
        state->confirmButtonClicked();

        QCOMPARE(state->focusedField(), focus);
        // A failed check never leaves the screen in its changing state.
        QVERIFY(!state->isChangingPassword());
        if (dialog.isEmpty()) {
            QCOMPARE(app.dialogs.shown().size(), 0);
        } else {
            QVERIFY(app.dialogs.waitForShown(1));
            QCOMPARE(app.dialogs.top().text, dialog);
        }
        // The clock is moved so that any queued request would have gone out; none may reach the
        // change-password path.
        app.advance(1s);
        QVERIFY(app.api.requestsTo(changeMyPasswordRequest).isEmpty());
    }

    void differentConfirmationIsEmptiedAndTakesTheFocusAfterTheDialog() {
        AppFixture app;
        app.signIn(AppFixture::account());
        auto state = app.showScreen<ChangePasswordScreenState>("/changePassword");
        QSignalSpy focusRequests(state.get(), &ChangePasswordScreenState::focusRequested);
        state->setNewPassword("secret");
        state->setConfirmPassword("secrets");
        // The focus is first put on the new password, so that the later move to the confirmation
        // can be seen.
        state->setFocusedField(Field::NewPassword);
        state->confirmButtonClicked();

        QVERIFY(app.dialogs.waitForShown(1));
        QCOMPARE(app.dialogs.top().title, "Error");
        QCOMPARE(app.dialogs.top().text, "Passwords do not match");
        QCOMPARE(state->confirmPassword(), "");
        QCOMPARE(state->newPassword(), "secret");
        // No focus request is made while the dialog is open. The one request comes only after the
        // dialog button is pressed.
        QCOMPARE(focusRequests.size(), 0);
        QVERIFY(app.dialogs.press(0));
        QTRY_COMPARE(focusRequests.size(), 1);
        QCOMPARE(state->focusedField(), Field::ConfirmPassword);
        QVERIFY(app.api.requestsTo(changeMyPasswordRequest).isEmpty());
    }

    void changedPasswordIsConfirmedThenTheScreenCloses() {
        AppFixture app;
        app.signIn(AppFixture::account());
        app.api.on("POST", changeMyPasswordRequest, HttpResponse::json(js("{'success': true}")));
        navigator().replaceAll("/account");
        navigator().push("/changePassword");
        // The state is attached by hand over /account, so the successful change can close the
        // screen back to /account.
        ChangePasswordScreenState state;
        state.attachRoute(navigator().currentRoute());
        // The blanks around " secret7 " are trimmed: it matches the confirmation "secret7", and
        // the body sent carries "secret7".
        state.setNewPassword(" secret7 ");
        state.setConfirmPassword("secret7");
        state.confirmButtonClicked();
        QVERIFY(state.isChangingPassword());
        // A second click while the change is running sends nothing more, which is why exactly one
        // request is counted below.
        state.confirmButtonClicked(); // one change at a time

        QVERIFY(app.dialogs.waitForShown(1));
        QCOMPARE(app.dialogs.top().kind, DialogKind::Success);
        QCOMPARE(app.dialogs.top().text, "Your password has been successfully changed");
        // The screen stays open until the success dialog is pressed; only then is it popped.
        QCOMPARE(navigator().routeNames(), QStringList({"/account", "/changePassword"}));
        QVERIFY(app.dialogs.press(0));
        QTRY_COMPARE(navigator().routeNames(), QStringList{"/account"});
        const auto changes = app.api.requestsTo(changeMyPasswordRequest);
        QCOMPARE(changes.size(), 1);
        QCOMPARE(bodyText(changes.first(), "password"), "secret7");
        // The request carries the access token from the fixture's sign-in as a bearer header.
        QCOMPARE(changes.first().header("Authorization"), "Bearer access-1");
    }

    void refusedChangeSaysSoAndTheScreenStays() {
        AppFixture app;
        app.signIn(AppFixture::account());
        app.api.on("POST", changeMyPasswordRequest,
                   HttpResponse::json(failureReply("PasswordTooShort", "Too short")));
        auto state = app.showScreen<ChangePasswordScreenState>("/changePassword");
        state->setNewPassword("secret7");
        state->setConfirmPassword("secret7");
        state->confirmButtonClicked();

        QVERIFY(app.dialogs.waitForShown(1));
        QCOMPARE(app.dialogs.top().title, "Error");
        QCOMPARE(app.dialogs.top().text, "Failed to change password");
        QVERIFY(!state->isChangingPassword());
        // A refused change keeps the screen on top and leaves it out of its changing state.
        QCOMPARE(navigator().routeNames(), QStringList{"/changePassword"});
    }
};

OSTREL_TEST_MAIN(ChangePasswordScreenTest)
#include "tst_change_password_screen.moc"
