// The affiliate hub, balance, payout request and free page: the balance as "$" with two decimals, Pay Out
// and Confirm from a balance of 20 on, the hub's reload when uncovered with one request at a time, the
// payout form's field order and blank-only texts, the texts sent as typed, and the way back to the hub.

#include "app/app.h"
#include "app/navigator.h"
#include "screens/affiliate/affiliate_balance_screen.h"
#include "screens/affiliate/affiliate_free_screen.h"
#include "screens/affiliate/affiliate_payout_screen.h"
#include "screens/affiliate/affiliate_screen.h"
#include "support/app_fixture.h"
#include "support/json_text.h"
#include "support/test_main.h"

using namespace ostrel;
using namespace ostrel::test;
using namespace std::chrono_literals;

namespace {

// The balance endpoint the fake API answers. Tests change its reply with a new `api.on` call
// before a reload, then count the requests sent to it.
const QString balancePath = QStringLiteral("/affiliates/balance");
// Payout requests land here. Each case where Confirm must send nothing checks that this list stays
// empty.
const QString payoutPath = QStringLiteral("/affiliates/requestpayout");

// The service's balance answer; `screenData` as JSON text, or empty for none.
HttpResponse balanceReply(const QByteArray &balance, const QByteArray &screenData = {}) {
    // The balance is spliced in without quotes, so it arrives as a JSON number, and `data` is left
    // open. For balance 7.5 and no screen data, the final text is {'success': true, 'data':
    // {'balance': 7.5}}, where the first of the two closing braces closes `data`.
    QByteArray data = "{'balance': " + balance;
    // With screen data {'Text': 'x'}, the data object becomes {'balance': 7.5, 'screenData':
    // {'Text': 'x'}}.
    if (!screenData.isEmpty()) data += ", 'screenData': " + screenData;
    return HttpResponse::json(js("{'success': true, 'data': " + data + "}}"));
}

// Nothing answers: every base address of the service fails.
// `State` on the top route, its first frame drawn.
template <typename State> std::unique_ptr<State> showOnTop() {
    // Attaching the route and drawing the first frame are separate steps. The hub test shows that
    // attaching alone sends no request, and the load starts only at `firstFrameDrawn`, so both
    // calls are needed in this order.
    auto state = std::make_unique<State>();
    state->attachRoute(navigator().currentRoute());
    state->firstFrameDrawn();
    return state;
}

// `State` on `route` pushed over the routes `below` (or as the only route).
template <typename State>
std::unique_ptr<State> openScreen(const QString &route, const QStringList &below = {}) {
    // Builds the stack from the bottom up. For the route "/affiliate/payout" over {"/affiliate",
    // "/affiliate/balance"}, it replaces everything with "/affiliate", then pushes the balance
    // route and then the payout route. With nothing below, it replaces everything with the route
    // itself.
    navigator().replaceAll(below.isEmpty() ? route : below.first());
    for (const QString &name : below.mid(1) + QStringList{route})
        if (name != navigator().currentRouteName()) navigator().push(name);
    return showOnTop<State>();
}

} // namespace

// Each slot runs against a fresh fixture signed in to a PRO account, so recorded requests and
// configured replies start empty.
class AffiliateScreensTest : public QObject {
    Q_OBJECT
    using Field = AffiliatePayoutScreenState::Field;

    // Created in `init` and destroyed in `cleanup`, so fake replies and request logs never carry
    // over from one test into the next.
    std::unique_ptr<AppFixture> app;

private slots:
    void init() {
        app = std::make_unique<AppFixture>();
        QVERIFY(app->isStarted());
        // The balance test expects its request to carry the bearer token that comes from this
        // sign-in.
        app->signIn(AppFixture::account(AccountType::PRO));
    }

    void cleanup() { app.reset(); }

    // Each row pairs the raw balance the service sends with the text shown and whether Pay Out is
    // enabled. The threshold of 20 counts as enabled.
    void balanceScreenShowsTwoDecimalsAndPaysOutFromTwenty_data() {
        QTest::addColumn<QByteArray>("balance");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("payoutEnabled");
        QTest::newRow("7.5") << QByteArray("7.5") << "7.50" << false;
        QTest::newRow("19.99") << QByteArray("19.99") << "19.99" << false;
        QTest::newRow("exactly 20") << QByteArray("20") << "20.00" << true;
        // 45.126 rounds up to 45.13 for display.
        QTest::newRow("45.126") << QByteArray("45.126") << "45.13" << true;
        // The threshold reads the balance as shown, rounded to cents.
        QTest::newRow("19.996 shows 20.00") << QByteArray("19.996") << "20.00" << true;
        // 19.994 rounds down to 19.99, which is under 20, so Pay Out stays disabled.
        QTest::newRow("19.994 shows 19.99") << QByteArray("19.994") << "19.99" << false;
    }

    void balanceScreenShowsTwoDecimalsAndPaysOutFromTwenty() {
        QFETCH(QByteArray, balance);
        // The 100 ms delay keeps the screen loading long enough to check its state before the
        // answer arrives.
        app->api.on("POST", balancePath, balanceReply(balance).after(100ms));
        auto screen = openScreen<AffiliateBalanceScreenState>("/affiliate/balance", {"/affiliate"});
        QVERIFY(screen->isLoading());
        QVERIFY(!screen->isPayoutAvailable()); // 0 until the answer
        // Waits up to 3 s for the answer to be applied.
        QVERIFY(QTest::qWaitFor([&] { return !screen->isLoading(); }, 3000));
        QTEST(screen->balanceText(), "shown");
        QTEST(screen->isPayoutAvailable(), "payoutEnabled");
        QCOMPARE(app->api.requestsTo(balancePath).size(), 1);
        QCOMPARE(app->api.requestsTo(balancePath)[0].header("Authorization"), "Bearer access-1");

        // Navigates only when payout is available. Otherwise the balance route stays on top, which
        // is what the check below expects.
        screen->openPayout();
        QCOMPARE(navigator().currentRouteName(),
                 screen->isPayoutAvailable() ? "/affiliate/payout" : "/affiliate/balance");
    }

    // No spinner for the screen's life: the failure shows, and trying again loads the balance.
    void aBalanceThatDoesNotComeShowsAFailureUntilTriedAgain_data() {
        // Two ways to fail: nothing answers, or the service answers with a failure reply.
        QTest::addColumn<HttpResponse>("answer");
        QTest::newRow("no answer") << unreachable();
        QTest::newRow("refused") << HttpResponse::json(failureReply("Denied", "No affiliate program"));
    }

    void aBalanceThatDoesNotComeShowsAFailureUntilTriedAgain() {
        QFETCH(HttpResponse, answer);
        app->api.on("POST", balancePath, answer);
        // The balance screen and the payout screen are stacked, and each one loads the balance on
        // its own.
        auto balance = openScreen<AffiliateBalanceScreenState>("/affiliate/balance", {"/affiliate"});
        navigator().push("/affiliate/payout");
        auto payout = showOnTop<AffiliatePayoutScreenState>();
        QVERIFY(app->settle()); // asked, and every answer is in
        QVERIFY(!app->api.requestsTo(balancePath).isEmpty());
        // Both screens derive from `AffiliateBalanceState`, so one loop checks the same loading
        // and failure state through the base pointer.
        for (const AffiliateBalanceState *screen : {static_cast<AffiliateBalanceState *>(balance.get()),
                                                    static_cast<AffiliateBalanceState *>(payout.get())}) {
            QVERIFY(!screen->isLoading());
            QVERIFY(screen->hasBalanceFailed());
        }
        // With a failed balance, Confirm stays disabled. Even with all three fields filled,
        // `confirm` neither submits nor sends.
        QVERIFY(!payout->isConfirmEnabled());
        payout->setBank("b");
        payout->setPayee("p");
        payout->setAccount("a");
        payout->confirm();
        QVERIFY(!payout->isSubmitting());
        QVERIFY(app->api.requestsTo(payoutPath).isEmpty());

        // The successful reply is set before retrying, so the retry gets it.
        app->api.on("POST", balancePath, balanceReply("25"));
        payout->retryBalance();
        // `retryBalance` clears the failure and shows the spinner right away, before any answer
        // comes back.
        QVERIFY(payout->isLoading());
        QVERIFY(!payout->hasBalanceFailed());
        QVERIFY(app->settle());
        QCOMPARE(payout->balanceText(), "$25.00");
        QVERIFY(payout->isConfirmEnabled());
    }

    void hubShowsTheBalanceAndTheProgramText_data() {
        QTest::addColumn<QByteArray>("screenData");
        QTest::addColumn<QString>("programText");
        // The program text comes from screenData.Text. The next rows show it is empty when
        // screenData is absent, when Text is empty, or when the key is missing.
        QTest::newRow("text") << QByteArray("{'Text': 'Invite and earn'}") << "Invite and earn";
        QTest::newRow("no screen data") << QByteArray() << "";
        QTest::newRow("empty text") << QByteArray("{'Text': ''}") << "";
        QTest::newRow("no text") << QByteArray("{}") << "";
    }

    void hubShowsTheBalanceAndTheProgramText() {
        QFETCH(QByteArray, screenData);
        // Every row uses balance 7.5, so only the program text varies between rows.
        app->api.on("POST", balancePath, balanceReply("7.5", screenData));
        auto hub = openScreen<AffiliateScreenState>("/affiliate");
        QVERIFY(hub->isLoading());
        QVERIFY(QTest::qWaitFor([&] { return !hub->isLoading(); }, 3000));
        QCOMPARE(hub->balanceText(), "$7.50");
        QTEST(hub->programText(), "programText");
    }

    void hubLoadsAfterItsFirstFrameAndWhenUncoveredOneRequestAtATime() {
        app->api.on("POST", balancePath, balanceReply("3").after(200ms));
        navigator().replaceAll("/affiliate");
        // Built directly instead of through `showOnTop`, so the test can watch the gap between
        // attaching the route and drawing the first frame.
        AffiliateScreenState hub;
        hub.attachRoute(navigator().currentRoute());
        // Letting pending work finish before checking proves that attaching the route alone starts
        // no request.
        QVERIFY(app->settle());
        QVERIFY(!hub.isLoading()); // the first frame shows no spinner
        QVERIFY(app->api.requests().isEmpty());
        hub.firstFrameDrawn();
        QVERIFY(hub.isLoading());

        // Uncovered while the first request is in flight: no second one.
        navigator().push("/affiliate/agent_details");
        navigator().pop();
        QVERIFY(QTest::qWaitFor([&] { return !hub.isLoading(); }, 3000));
        QCOMPARE(app->api.requestsTo(balancePath).size(), 1);

        // The new reply has no delay, and the old request has finished, so this uncover must
        // reload.
        app->api.on("POST", balancePath, balanceReply("21.5"));
        navigator().push("/affiliate/commission_history");
        navigator().pop();
        // The spinner is on right after the pop, so uncovering starts the reload at once.
        QVERIFY(hub.isLoading());
        QVERIFY(QTest::qWaitFor([&] { return !hub.isLoading(); }, 3000));
        QCOMPARE(hub.balanceText(), "$21.50");
        QCOMPARE(app->api.requestsTo(balancePath).size(), 2);
    }

    void hubWithoutAnAnswerShowsTheFailureAndAsksAgainWhenUncovered() {
        // Nothing answers, so the first load ends in failure.
        app->api.on("POST", balancePath, unreachable());
        auto hub = openScreen<AffiliateScreenState>("/affiliate");
        QVERIFY(app->settle());
        QVERIFY(!hub->isLoading());
        QVERIFY(hub->hasBalanceFailed());
        app->api.on("POST", balancePath, balanceReply("30"));
        // Covering and uncovering a failed hub asks again, and the failure clears once the answer
        // arrives.
        navigator().push("/affiliate/payout_history");
        navigator().pop();
        QVERIFY(app->settle());
        QVERIFY(!hub->hasBalanceFailed());
        QCOMPARE(hub->balanceText(), "$30.00");
    }

    void hubOpensTheBalanceAndTheHistories() {
        app->api.on("POST", balancePath, balanceReply("1"));
        auto hub = openScreen<AffiliateScreenState>("/affiliate");
        // Each card pairs a hub method with the route it pushes. Popping after each one brings the
        // hub back on top before the next card is tried.
        const QList<std::pair<void (AffiliateScreenState::*)(), QString>> cards{
            {&AffiliateScreenState::openBalance, "/affiliate/balance"},
            {&AffiliateScreenState::openCommissionHistory, "/affiliate/commission_history"},
            {&AffiliateScreenState::openAgentDetails, "/affiliate/agent_details"},
            {&AffiliateScreenState::openPayoutHistory, "/affiliate/payout_history"}};
        for (const auto &[tap, route] : cards) {
            (hub.get()->*tap)();
            QCOMPARE(navigator().currentRouteName(), route);
            navigator().pop();
        }
    }

    // Blank means empty or whitespace only, such as "   " or " \t". Fields are checked in the
    // order bank, payee, account, and the first blank one gets focus.
    void confirmFocusesTheFirstBlankFieldAndSendsNothing_data() {
        QTest::addColumn<QString>("bank");
        QTest::addColumn<QString>("payee");
        QTest::addColumn<QString>("account");
        QTest::addColumn<Field>("focused");
        QTest::newRow("all blank") << ""
                                   << ""
                                   << "" << Field::Bank;
        QTest::newRow("bank empty") << ""
                                    << "Ann"
                                    << "DE01" << Field::Bank;
        QTest::newRow("bank only spaces") << "   "
                                          << "Ann"
                                          << "DE01" << Field::Bank;
        // Both payee and account are blank here, and focus goes to payee because it comes first.
        QTest::newRow("payee blank") << "Bank"
                                     << " \t"
                                     << "" << Field::Payee;
        QTest::newRow("account blank") << "Bank"
                                       << "Ann"
                                       << "  " << Field::Account;
    }

    void confirmFocusesTheFirstBlankFieldAndSendsNothing() {
        QFETCH(QString, bank);
        QFETCH(QString, payee);
        QFETCH(QString, account);
        // 20 is the smallest balance that enables Confirm.
        app->api.on("POST", balancePath, balanceReply("20"));
        auto screen =
            openScreen<AffiliatePayoutScreenState>("/affiliate/payout", {"/affiliate", "/affiliate/balance"});
        // Waiting on Confirm, not on loading, ensures the balance threshold has been applied.
        QVERIFY(QTest::qWaitFor([&] { return screen->isConfirmEnabled(); }, 3000));
        QCOMPARE(screen->balanceText(), "$20.00");
        // Exactly one focus signal is expected per blank confirm. Its argument carries the field.
        QSignalSpy focusRequests(screen.get(), &AffiliatePayoutScreenState::focusRequested);
        screen->setBank(bank);
        screen->setPayee(payee);
        screen->setAccount(account);
        screen->confirm();
        QCOMPARE(focusRequests.size(), 1);
        QTEST(focusRequests[0][0].value<Field>(), "focused");
        QTEST(screen->focusedField(), "focused");
        QVERIFY(!screen->isSubmitting());
        // Letting pending work finish first means a late, deferred send would still be caught.
        QVERIFY(app->settle());
        QVERIFY(app->api.requestsTo(payoutPath).isEmpty());
    }

    void aGrantedPayoutGoesBackToTheHubWhichReloads() {
        app->api.on("POST", balancePath, balanceReply("45"));
        auto hub = openScreen<AffiliateScreenState>("/affiliate");
        QVERIFY(QTest::qWaitFor([&] { return !hub->isLoading(); }, 3000));
        navigator().push("/affiliate/balance");
        navigator().push("/affiliate/payout");
        auto screen = showOnTop<AffiliatePayoutScreenState>();
        AffiliatePayoutScreenState &payout = *screen;
        QVERIFY(QTest::qWaitFor([&] { return payout.isConfirmEnabled(); }, 3000));

        // The 100 ms payout delay keeps the submitting state observable. The hub's reply of 0 with
        // a 200 ms delay lets the reload be seen while it is loading.
        app->api.on("POST", payoutPath, HttpResponse::json(js("{'success': true}")).after(100ms));
        app->api.on("POST", balancePath, balanceReply("0").after(200ms));
        // Leading, trailing and doubled spaces are kept on purpose. The body must carry them
        // exactly as typed.
        payout.setBank(" First Bank ");
        payout.setPayee("Ann  Lee");
        payout.setAccount("DE01 2345 ");
        payout.confirm();
        // All fields are filled, so no field takes focus.
        QVERIFY(payout.isSubmitting());
        QCOMPARE(payout.focusedField(), Field::None);
        payout.confirm(); // one request at a time
        // Waits for the success dialog, which comes after the delayed payout reply.
        QVERIFY(app->dialogs.waitForShown(1, 3000));
        const QList<HttpRequest> sent = app->api.requestsTo(payoutPath);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(bodyText(sent[0], "bank"), " First Bank ");
        QCOMPARE(bodyText(sent[0], "payee"), "Ann  Lee");
        QCOMPARE(bodyText(sent[0], "account"), "DE01 2345 ");
        // The request names no amount, only the three texts.
        QVERIFY(!sent[0].json().contains("amount"));
        QCOMPARE(app->dialogs.top().text, "Payout is successfully created.");
        QCOMPARE(navigator().currentRouteName(), "/affiliate/payout"); // until the dialog is dismissed

        // Pressing the first button dismisses the dialog. Only then does navigation return to the
        // hub.
        QVERIFY(app->dialogs.press(0));
        QVERIFY(QTest::qWaitFor([] { return navigator().currentRouteName() == "/affiliate"; }, 3000));
        // A depth of 1 shows that the balance route was removed as well as the payout route.
        QCOMPARE(navigator().depth(), 1);
        QVERIFY(hub->isLoading()); // the Balance card's spinner while it reloads
        QVERIFY(QTest::qWaitFor([&] { return !hub->isLoading(); }, 3000));
        // The reply of "0" shows as $0.00.
        QCOMPARE(hub->balanceText(), "$0.00");
    }

    void aRefusedPayoutShowsTheErrorAndKeepsTheFields_data() {
        QTest::addColumn<HttpResponse>("answer");
        QTest::addColumn<QString>("dialogText");
        // This base text is shared by every row. A message from the service, when present, is
        // appended after a blank line.
        const QString refused = QStringLiteral("Failed to create a payout. Please, try again later.");
        QTest::newRow("no answer") << unreachable() << refused;
        QTest::newRow("refused with a message")
            << HttpResponse::json(failureReply("InsufficientBalance", "The minimum payout is $20.00"))
            << refused + "\n\nThe minimum payout is $20.00";
        // A failure reply with a code but no message shows only the base text.
        QTest::newRow("refused without a message")
            << HttpResponse::json(js("{'success': false, 'code': 'Denied'}")) << refused;
    }

    void aRefusedPayoutShowsTheErrorAndKeepsTheFields() {
        QFETCH(HttpResponse, answer);
        app->api.on("POST", balancePath, balanceReply("25.5"));
        app->api.on("POST", payoutPath, answer);
        auto screen =
            openScreen<AffiliatePayoutScreenState>("/affiliate/payout", {"/affiliate", "/affiliate/balance"});
        QVERIFY(QTest::qWaitFor([&] { return screen->isConfirmEnabled(); }, 3000));
        screen->setBank("Bank");
        screen->setPayee("Ann");
        screen->setAccount("DE01");
        screen->confirm();
        QVERIFY(app->dialogs.waitForShown(1, 3000));
        QCOMPARE(app->dialogs.top().title, "Error");
        QTEST(app->dialogs.top().text, "dialogText");
        // The form leaves submitting and keeps every field as typed, so the user can try again
        // from the same page.
        QVERIFY(!screen->isSubmitting());
        QCOMPARE(screen->bank(), "Bank");
        QCOMPARE(screen->payee(), "Ann");
        QCOMPARE(screen->account(), "DE01");
        QCOMPARE(navigator().currentRouteName(), "/affiliate/payout");
    }

    // The free page is opened over settings, and its purchase action pushes the purchase route.
    void freePageLeadsToThePurchase() {
        auto screen = openScreen<AffiliateFreeScreenState>("/affiliateFree", {"/settings"});
        screen->openPurchase();
        QCOMPARE(navigator().currentRouteName(), "/purchase");
    }
};

OSTREL_TEST_MAIN(AffiliateScreensTest)
#include "tst_affiliate_screens.moc"
