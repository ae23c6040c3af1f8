// The account screen: its rows by account, the referral row's two forms, the links, and the redraw on
// an account refresh, against a fake remote service with the clock moved.

#include "app/app.h"
#include "app/events.h"
#include "screens/account/account_screen.h"
#include "support/app_fixture.h"
#include "support/recording_url_opener.h"
#include "support/test_main.h"

using namespace ostrel;
using namespace ostrel::test;
using namespace std::chrono_literals;

namespace {

// Half past two in the afternoon in the test's local time (UTC), written in another zone.
const QDateTime afternoon(QDate(2027, 3, 4), QTime(16, 30), Qt::OffsetFromUTC, 2 * 3600);
// In UTC, so this time is shown unchanged as "2027-05-06 09:05 AM".
const QDateTime morning(QDate(2027, 5, 6), QTime(9, 5), Qt::UTC);

// Every account made here has the same uid, e-mail and ordinary referral code. Only the type, the
// user name and the two expiration dates vary, and those decide which rows the screen shows.
Account accountWith(AccountType type, std::optional<QString> username, std::optional<QDateTime> expiration,
                    std::optional<QDateTime> trialExpiration) {
    Account account;
    account.uid = QStringLiteral("u1");
    account.type = type;
    account.email = QStringLiteral("ann@example.org");
    account.username = std::move(username);
    account.expirationDate = std::move(expiration);
    account.trialExpirationDate = std::move(trialExpiration);
    account.referralCode = QStringLiteral("k3x9p2");
    return account;
}

} // namespace

// QTest data columns and QFETCH need Account registered as a metatype.
Q_DECLARE_METATYPE(ostrel::Account)

class AccountScreenTest : public QObject {
    Q_OBJECT

private slots:
    // The rows show which date is used. A FREE account shows its trial date, and shows nothing
    // without one even when an expirationDate is set. A PRO account shows its expirationDate, and
    // shows nothing without one even when a trial date exists. A user name equal to the e-mail
    // hides the username row.
    void rowsFollowTheAccount_data() {
        QTest::addColumn<Account>("account");
        QTest::addColumn<QString>("username");   // empty: no row
        QTest::addColumn<QString>("expiration"); // empty: no row
        const auto FREE = AccountType::FREE;
        const auto PRO = AccountType::PRO;
        QTest::newRow("user name is the e-mail") << accountWith(FREE, "ann@example.org", {}, morning) << ""
                                                 << "2027-05-06 09:05 AM";
        QTest::newRow("own user name, afternoon shown on the 12-hour clock")
            << accountWith(PRO, "ann", afternoon, morning) << "ann"
            << "2027-03-04 02:30 PM";
        QTest::newRow("PRO without its date, though a trial date exists")
            << accountWith(PRO, "ann", {}, morning) << "ann"
            << "";
        QTest::newRow("free without a trial") << accountWith(FREE, "ann", afternoon, {}) << "ann"
                                              << "";
    }

    void rowsFollowTheAccount() {
        QFETCH(Account, account);
        QFETCH(QString, username);
        QFETCH(QString, expiration);
        AppFixture app;
        app.signIn(account);
        auto state = app.showScreen<AccountScreenState>("/account");
        QCOMPARE(state->showsUsername(), !username.isEmpty());
        // The user name is compared only where the row is shown; the expiration text is compared
        // in every row, so a hidden date must read as an empty string.
        if (!username.isEmpty()) QCOMPARE(state->username(), username);
        QCOMPARE(state->email(), "ann@example.org");
        QCOMPARE(state->showsExpirationDate(), !expiration.isEmpty());
        QCOMPARE(state->expirationDate(), expiration);
    }

    void referralRowOffersToCustomizeOnlyAnOrdinaryCode() {
        AppFixture app;
        Account account = accountWith(AccountType::FREE, {}, {}, {});
        app.signIn(account);
        navigator().replaceAll("/main");
        navigator().push("/account");
        // The state is built on the stack and attached by hand, after the /main and /account
        // routes are in place, so that the form it opens is pushed above them.
        AccountScreenState state;
        state.attachRoute(navigator().currentRoute());
        QCOMPARE(state.referralCode(), "k3x9p2");
        QVERIFY(!state.hasCustomReferralCode());
        // With only an ordinary code, opening the referral row pushes the customize form.
        state.openReferralCode();
        QCOMPARE(navigator().routeNames(),
                 QStringList({"/main", "/account", "/account/customize_referral_code"}));

        // The form is popped before the account changes, so the next open starts again from
        // /account.
        navigator().pop();
        account.customReferralCode = QStringLiteral("ann_invites");
        // The state is not rebuilt after App().account is assigned, yet the code it reports
        // changes, so the state reads the account on each call.
        App().account = account;
        QCOMPARE(state.referralCode(), "ann_invites");
        QVERIFY(state.hasCustomReferralCode());
        // With a custom code present, the referral row opens nothing and the stack stays as it
        // was.
        state.openReferralCode();
        QCOMPARE(navigator().routeNames(), QStringList({"/main", "/account"}));
    }

    void linksOpenTheChangePasswordScreenAndTheLegalPages() {
        AppFixture app;
        app.signIn(AppFixture::account());
        RecordingUrlOpener opener;
        auto state = app.showScreen<AccountScreenState>("/account");
        state->openTermsOfService();
        state->openPrivacyPolicy();
        // The two legal pages are opened in call order: terms of service first, then privacy
        // policy.
        QCOMPARE(
            opener.opened,
            QList<QUrl>({QUrl("https://my.ostrel.app/index.php?rp=/knowledgebase/7/Terms-of-Service.html"),
                         QUrl("https://my.ostrel.app/index.php?rp=/knowledgebase/6/Privacy-Policy.html")}));
        state->openChangePassword();
        // showScreen leaves /account as the only route, and the change-password screen is pushed
        // above it.
        QCOMPARE(navigator().routeNames(), QStringList({"/account", "/changePassword"}));
    }

    void oneRefreshAfterTheFirstFrameAndARedrawOnEachUpdate() {
        AppFixture app;
        app.signIn(accountWith(AccountType::FREE, "ann", {}, {}));
        Account refreshed = accountWith(AccountType::PRO, "ann", morning, {});
        refreshed.email = QStringLiteral("ann@example.net");
        // The fake service answers /account with a success envelope that carries the refreshed
        // account as JSON, with a new e-mail and a PRO date.
        const nlohmann::ordered_json reply = {{"success", true}, {"account", refreshed.toJson()}};
        app.api.on("POST", "/account", HttpResponse::json(QByteArray::fromStdString(reply.dump())));
        // NotDrawn shows the screen without its first frame, and that frame is what starts the
        // refresh.
        auto state = app.showScreen<AccountScreenState>("/account", AppFixture::NotDrawn);
        QSignalSpy redraws(state.get(), &AccountScreenState::accountChanged);
        // Even with the clock moved 1 s, no request goes out before the first frame.
        app.advance(1s);
        QVERIFY(app.api.requestsTo("/account").isEmpty());

        // The first frame starts exactly one refresh. Its answer causes one accountChanged, after
        // which the screen reads the refreshed account: its e-mail and, now that the account is
        // PRO, the morning date.
        state->firstFrameDrawn();
        QTRY_COMPARE(redraws.size(), 1);
        QCOMPARE(state->email(), "ann@example.net");
        QCOMPARE(state->expirationDate(), "2027-05-06 09:05 AM");
        QCOMPARE(app.api.requestsTo("/account").size(), 1);

        // Once its route is gone, the screen no longer follows the account.
        navigator().replaceAll("/main");
        // The route has been replaced, so this update event must not cause a second redraw.
        App().eventBus.fire(AccountUpdatedEvent{});
        app.advance(1s);
        QCOMPARE(redraws.size(), 1);
    }
};

OSTREL_TEST_MAIN(AccountScreenTest)
#include "tst_account_screen.moc"
