// The account management pages in the real root view, offscreen, against a fake remote service with the
// clock moved: what the layouts add to the states (rows shown and hidden, the referral field's filter and
// counter, focus after a dialog).

#include "app/app.h"
#include "app/navigator.h"
#include "support/app_fixture.h"
#include "support/json_text.h"
#include "support/recording_url_opener.h"
#include "support/test_main.h"
#include "support/ui_harness.h"

using namespace ostrel;
using namespace ostrel::test;
using namespace std::chrono_literals;

namespace {

bool isVisible(const UiHarness &ui, const QString &name) {
    const QQuickItem *item = ui.find(name);
    return item && item->isVisible();
}

} // namespace

class AccountManagementUiTest : public QObject {
    Q_OBJECT

private slots:
    void accountPageShowsTheRowsOfTheAccount() {
        AppFixture app;
        Account account = AppFixture::account(AccountType::PRO);
        account.username = account.email;
        account.expirationDate = QDateTime(QDate(2027, 3, 4), QTime(14, 30));
        account.referralCode = QStringLiteral("k3x9p2");
        app.signIn(account);
        RecordingUrlOpener opener;
        UiHarness ui;
        QVERIFY(ui.start());
        navigator().replaceAll("/main");
        navigator().push("/account");
        QVERIFY(ui.waitForRoute("/account"));
        QCOMPARE(ui.text("appBarTitle"), "Ostrel PRO");
        QVERIFY(!isVisible(ui, "accountUsernameRow"));
        QCOMPARE(ui.text("accountEmailValue"), "ann@example.org");
        QCOMPARE(ui.text("accountExpirationValue"), "2027-03-04 02:30");
        QCOMPARE(ui.text("accountReferralValue"), "k3x9p2");
        QVERIFY(isVisible(ui, "accountReferralCustomize"));

        QVERIFY(ui.click("accountTermsRow"));
        QCOMPARE(opener.opened.size(), 1);
        QVERIFY(ui.click("accountReferralRow"));
        QVERIFY(ui.waitForRoute("/account/customize_referral_code"));
        QCOMPARE(ui.text("customizeReferralCodeCodeFieldInput"), "k3x9p2");
        QCOMPARE(ui.text("customizeReferralCodeCounter"), "6/25");
    }

    void referralFieldDropsWhatACodeCannotHoldAndTakesTheFocusBackAfterADialog() {
        AppFixture app;
        app.signIn(AppFixture::account());
        UiHarness ui;
        QVERIFY(ui.start());
        navigator().replaceAll("/main");
        navigator().push("/settings/bindreferrer");
        QVERIFY(ui.waitForRoute("/settings/bindreferrer"));
        QCOMPARE(ui.text("appBarTitle"), "Referral Code");
        QVERIFY(ui.type("bindReferralCodeCodeField", "AbC1-d e"));
        QCOMPARE(ui.text("bindReferralCodeCodeFieldInput"), "b1de");
        QCOMPARE(ui.text("bindReferralCodeCounter"), "4/25");

        QVERIFY(ui.click("bindReferralCodeButton"));
        QVERIFY(ui.waitForDialog());
        QCOMPARE(ui.text("dialogText"), "Minimum length is 6 characters");
        QVERIFY(ui.click("dialogButton0"));
        QVERIFY(ui.waitForNoDialog());
        QVERIFY(ui.waitUntil([&] { return ui.find("bindReferralCodeCodeFieldInput")->hasActiveFocus(); }));

        QVERIFY(ui.type("bindReferralCodeCodeField", QString(30, 'x')));
        QCOMPARE(ui.text("bindReferralCodeCodeFieldInput"), "b1de" + QString(21, 'x'));
        QCOMPARE(ui.text("bindReferralCodeCounter"), "25/25");
        app.advance(1s);
        QVERIFY(app.api.requestsTo("/account/bindreferralcode").isEmpty());
    }

    void bindButtonSpinsWhileTheCodeIsSent() {
        AppFixture app;
        app.signIn(AppFixture::account());
        app.api.on("POST", "/account/bindreferralcode",
                   HttpResponse::json(js("{'success': true}")).after(500ms));
        UiHarness ui;
        QVERIFY(ui.start());
        navigator().replaceAll("/main");
        navigator().push("/settings/bindreferrer");
        QVERIFY(ui.waitForRoute("/settings/bindreferrer"));
        QVERIFY(!isVisible(ui, "bindReferralCodeSpinner"));
        QVERIFY(ui.type("bindReferralCodeCodeField", "fri3nd"));
        QVERIFY(ui.click("bindReferralCodeButton"));
        QVERIFY(ui.waitUntil([&] { return isVisible(ui, "bindReferralCodeSpinner"); }));
        QVERIFY(ui.waitForRoute("/main"));
    }

    void changePasswordMismatchEmptiesTheConfirmationAndFocusesIt() {
        AppFixture app;
        app.signIn(AppFixture::account());
        UiHarness ui;
        QVERIFY(ui.start());
        navigator().replaceAll("/account");
        navigator().push("/changePassword");
        QVERIFY(ui.waitForRoute("/changePassword"));
        QVERIFY(ui.type("changePasswordNewPasswordField", "secret7"));
        QVERIFY(ui.type("changePasswordConfirmPasswordField", "secret8"));
        QVERIFY(ui.click("changePasswordConfirmButton"));
        QVERIFY(ui.waitForDialog());
        QCOMPARE(ui.text("dialogText"), "Passwords do not match");
        QCOMPARE(ui.text("changePasswordConfirmPasswordFieldInput"), "");
        QVERIFY(ui.click("dialogButton0"));
        QVERIFY(ui.waitForNoDialog());
        QVERIFY(ui.waitUntil(
            [&] { return ui.find("changePasswordConfirmPasswordFieldInput")->hasActiveFocus(); }));
    }
};

OSTREL_TEST_MAIN(AccountManagementUiTest)
#include "tst_account_management_ui.moc"
