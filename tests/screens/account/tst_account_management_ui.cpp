// The account management pages in the real root view, offscreen, against a fake remote service with the
// clock moved: what the layouts add to the states (rows shown and hidden, the referral field's filter and
// counter, focus after a dialog).

#include "app/app.h"
#include "app/navigator.h"
#include "support/app_fixture.h"
#include "support/json_text.h"
#include "support/object_names.h"
#include "support/recording_url_opener.h"
#include "support/test_main.h"
#include "support/ui_harness.h"

#include <QClipboard>
#include <QGuiApplication>

using namespace ostrel;
using namespace ostrel::test;
using namespace std::chrono_literals;

namespace {

// A null result from find counts as hidden, so a row that is not in the scene and a row that is
// present but hidden both make this false.
bool isVisible(const UiHarness &ui, const QString &name) {
    const QQuickItem *item = ui.find(name);
    return item && item->isVisible();
}

} // namespace

// Each slot builds its own AppFixture and UiHarness as locals, so no slot sees the account, routes
// or window of another.
class AccountManagementUiTest : public QObject {
    Q_OBJECT

private slots:
    void accountPageShowsTheRowsOfTheAccount() {
        AppFixture app;
        Account account = AppFixture::account(AccountType::PRO);
        // A user name equal to the e-mail is what makes the username row stay hidden, as checked a
        // few lines down.
        account.username = account.email;
        // A local 14:30 is expected back as "2027-03-04 02:30 PM": the date as year-month-day and
        // the time on the 12-hour clock with AM/PM.
        account.expirationDate = QDateTime(QDate(2027, 3, 4), QTime(14, 30));
        account.referralCode = QStringLiteral("k3x9p2");
        app.signIn(account);
        // The opener has to exist before the terms row is clicked, because the click is counted
        // through opener.opened.
        RecordingUrlOpener opener;
        UiHarness ui;
        QVERIFY(ui.start());
        // Replacing the stack with /main and then pushing /account leaves the account page on top,
        // with a page beneath it.
        navigator().replaceAll("/main");
        navigator().push("/account");
        QVERIFY(ui.waitForRoute("/account"));
        // The app bar title follows the account type, so a PRO account reads "Ostrel PRO".
        QCOMPARE(ui.text(names::shell::appBarTitle), "Ostrel PRO");
        QVERIFY(!isVisible(ui, names::account::usernameRow));
        QCOMPARE(ui.text(names::account::emailValue), "ann@example.org");
        QCOMPARE(ui.text(names::account::expirationValue), "2027-03-04 02:30 PM");
        QCOMPARE(ui.text(names::account::referralValue), "k3x9p2");
        QVERIFY(isVisible(ui, names::account::referralCustomize));

        // The address and the code can be selected and copied.
        for (const QString &value : {names::account::emailValue, names::account::referralValue}) {
            // Focus is forced onto the text item so that Ctrl+A and Ctrl+C go to it; the clipboard
            // must then hold exactly the text the item shows.
            QQuickItem *text = ui.find(value);
            text->forceActiveFocus();
            QTest::keyClick(ui.window(), Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(ui.window(), Qt::Key_C, Qt::ControlModifier);
            QCOMPARE(QGuiApplication::clipboard()->text(), ui.text(value));
        }

        // One click on the terms row is expected to hand exactly one URL to the opener.
        QVERIFY(ui.click(names::account::termsRow));
        QCOMPARE(opener.opened.size(), 1);
        // The code itself takes the mouse for selecting; the offer at the row's end opens the form.
        QVERIFY(ui.click(names::account::referralCustomize));
        QVERIFY(ui.waitForRoute("/account/customize_referral_code"));
        // The customize form starts with the account's ordinary code, and the counter shows its 6
        // characters against the limit of 25.
        QCOMPARE(ui.text(names::kit::fieldInput(names::customizeReferralCode::codeField)), "k3x9p2");
        QCOMPARE(ui.text(names::customizeReferralCode::counter), "6/25");
    }

    void referralFieldDropsWhatACodeCannotHoldAndTakesTheFocusBackAfterADialog() {
        AppFixture app;
        app.signIn(AppFixture::account());
        UiHarness ui;
        QVERIFY(ui.start());
        navigator().replaceAll("/main");
        navigator().push("/settings/bindreferrer");
        QVERIFY(ui.waitForRoute("/settings/bindreferrer"));
        QCOMPARE(ui.text(names::shell::appBarTitle), "Referral Code");
        // From "AbC1-d e" the upper-case A and C, the hyphen and the space are all dropped, so
        // "b1de" is left and the counter reads 4/25.
        QVERIFY(ui.type(names::bindReferralCode::codeField, "AbC1-d e"));
        QCOMPARE(ui.text(names::kit::fieldInput(names::bindReferralCode::codeField)), "b1de");
        QCOMPARE(ui.text(names::bindReferralCode::counter), "4/25");

        // Four characters are below the bind screen's minimum of 6, so the click opens a dialog
        // and sends no request.
        QVERIFY(ui.click(names::bindReferralCode::button));
        QVERIFY(ui.waitForDialog());
        QCOMPARE(ui.text(names::shell::dialogText), "Minimum length is 6 characters");
        QVERIFY(ui.click(names::shell::dialogButton(0)));
        QVERIFY(ui.waitForNoDialog());
        // The focus is polled for rather than checked at once. It must land on the field's inner
        // input once the dialog has gone.
        QVERIFY(ui.waitUntil([&] {
            return ui.find(names::kit::fieldInput(names::bindReferralCode::codeField))->hasActiveFocus();
        }));

        // The field already holds 4 characters, so only 21 of the 30 typed x's fit under the limit
        // of 25, which makes the counter read 25/25.
        QVERIFY(ui.type(names::bindReferralCode::codeField, QString(30, 'x')));
        QCOMPARE(ui.text(names::kit::fieldInput(names::bindReferralCode::codeField)),
                 "b1de" + QString(21, 'x'));
        QCOMPARE(ui.text(names::bindReferralCode::counter), "25/25");
        // The clock is moved 1 s before the check, so any request that had been queued would have
        // gone out; none may be sent by typing or by the refused short code.
        app.advance(1s);
        QVERIFY(app.api.requestsTo("/account/bindreferralcode").isEmpty());
    }

    void bindButtonSpinsWhileTheCodeIsSent() {
        AppFixture app;
        app.signIn(AppFixture::account());
        // The success reply is held back for 500 ms, which gives the spinner time to appear before
        // the answer arrives.
        app.api.on("POST", "/account/bindreferralcode",
                   HttpResponse::json(js("{'success': true}")).after(500ms));
        UiHarness ui;
        QVERIFY(ui.start());
        navigator().replaceAll("/main");
        navigator().push("/settings/bindreferrer");
        QVERIFY(ui.waitForRoute("/settings/bindreferrer"));
        // The spinner is hidden until a code is submitted.
        QVERIFY(!isVisible(ui, names::bindReferralCode::spinner));
        QVERIFY(ui.type(names::bindReferralCode::codeField, "fri3nd"));
        QVERIFY(ui.click(names::bindReferralCode::button));
        QVERIFY(ui.waitUntil([&] { return isVisible(ui, names::bindReferralCode::spinner); }));
        // When the bind succeeds, the screen closes and /main is the current route again.
        QVERIFY(ui.waitForRoute("/main"));
    }

    void changePasswordMismatchEmptiesTheConfirmationAndFocusesIt() {
        AppFixture app;
        app.signIn(AppFixture::account());
        UiHarness ui;
        QVERIFY(ui.start());
        // The stack becomes /account with /changePassword on top, the way the account page opens
        // this screen.
        navigator().replaceAll("/account");
        navigator().push("/changePassword");
        QVERIFY(ui.waitForRoute("/changePassword"));
        QVERIFY(ui.type(names::changePassword::newPasswordField, "secret7"));
        QVERIFY(ui.type(names::changePassword::confirmPasswordField, "secret8"));
        QVERIFY(ui.click(names::changePassword::confirmButton));
        QVERIFY(ui.waitForDialog());
        QCOMPARE(ui.text(names::shell::dialogText), "Passwords do not match");
        // The mismatched confirmation is already emptied while the dialog is still open.
        QCOMPARE(ui.text(names::kit::fieldInput(names::changePassword::confirmPasswordField)), "");
        QVERIFY(ui.click(names::shell::dialogButton(0)));
        QVERIFY(ui.waitForNoDialog());
        // Only after the dialog button is pressed does the focus move to the emptied confirmation
        // field's input; it is polled for.
        QVERIFY(ui.waitUntil([&] {
            return ui.find(names::kit::fieldInput(names::changePassword::confirmPasswordField))
                ->hasActiveFocus();
        }));
    }
};

OSTREL_TEST_MAIN(AccountManagementUiTest)
#include "tst_account_management_ui.moc"
