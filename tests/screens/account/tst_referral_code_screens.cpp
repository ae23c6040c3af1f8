// The two referral-code screens: the input filter and the cleaning at submit, each screen's length
// limits, and each of the service's error codes to its text per screen, against a fake remote service.

#include "app/app.h"
#include "app/events.h"
#include "screens/account/bind_referral_code_screen.h"
#include "screens/account/customize_referral_code_screen.h"
#include "support/app_fixture.h"
#include "support/json_text.h"
#include "support/test_main.h"

using namespace ostrel;
using namespace ostrel::test;
using namespace std::chrono_literals;

namespace {

// Each screen's route and the request path it posts to. The tests pick between the two screens by
// comparing against bindRoute.
const QString bindRoute = QStringLiteral("/settings/bindreferrer");
const QString customizeRoute = QStringLiteral("/account/customize_referral_code");
const QString bindRequest = QStringLiteral("/account/bindreferralcode");
const QString customizeRequest = QStringLiteral("/account/customizereferralcode");

// The screen of `route` over the screen that opens it, on a signed-in account with an ordinary code.
std::unique_ptr<ReferralCodeFormState> openForm(AppFixture &app, const QString &route,
                                                std::optional<QString> customCode = std::nullopt) {
    // The account always has the ordinary code k3x9p2 and may bind a referrer. A custom code is
    // set only when one is passed in; the customize screen starts from it.
    Account account = AppFixture::account();
    account.referralCode = QStringLiteral("k3x9p2");
    account.customReferralCode = std::move(customCode);
    account.canBindReferrer = true;
    app.signIn(account);
    // The bind screen is opened over /settings and the customize screen over /account, so closing
    // either goes back to the screen that opened it.
    navigator().replaceAll(route == bindRoute ? QStringLiteral("/settings") : QStringLiteral("/account"));
    navigator().push(route);
    // Both screens are returned through their shared base, ReferralCodeFormState, so the same test
    // body drives either one.
    std::unique_ptr<ReferralCodeFormState> state;
    if (route == bindRoute)
        state = std::make_unique<BindReferralCodeScreenState>();
    else
        state = std::make_unique<CustomizeReferralCodeScreenState>();
    state->attachRoute(navigator().currentRoute());
    // The first frame is drawn before the state is returned, so the screen is fully started when a
    // test gets it.
    state->firstFrameDrawn();
    return state;
}

} // namespace

class ReferralCodeScreensTest : public QObject {
    Q_OBJECT

private slots:
    void inputKeepsOnlyLowerCaseLettersDigitsAndUnderscoresUpTo25() {
        AppFixture app;
        auto state = openForm(app, bindRoute);
        QCOMPARE(state->code(), "");
        QSignalSpy changes(state.get(), &ReferralCodeFormState::codeChanged);
        // Upper-case letters are dropped, not lowered: from "AbC1d-2 e_F" the A, C and F go, as do
        // the hyphen and the space, leaving "b1d2e_".
        state->setCode("AbC1d-2 e_F");
        QCOMPARE(state->code(), "b1d2e_");
        // A dropped character alone still tells the field to show the kept code again.
        state->setCode("b1d2e_X");
        QCOMPARE(state->code(), "b1d2e_");
        QCOMPARE(changes.size(), 2);
        // 30 characters are cut to the first 25, which is also the maximum length the field
        // reports.
        state->setCode(QString(30, 'a'));
        QCOMPARE(state->code(), QString(25, 'a'));
        QCOMPARE(state->maximumLength(), 25);
    }

    // Each row gives the code to check, what the field shows after submit, and the dialog text.
    // The bind screen needs at least 6 characters and the customize screen at least 7. The
    // customize screen starts with the account's custom code unfiltered, so "ANNcode1" (8
    // characters) is cleaned at submit to "code1" (5) and fails the minimum. 26 z's reach submit
    // uncut and fail the maximum of 25.
    void lengthChecksRunOnTheCleanedCodeBeforeAnyRequest_data() {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("shown"); // the field after the check
        QTest::addColumn<QString>("dialog");
        QTest::newRow("bind, five") << bindRoute << " abc12 "
                                    << "abc12"
                                    << "Minimum length is 6 characters";
        QTest::newRow("customize, six") << customizeRoute << "abc123"
                                        << "abc123"
                                        << "Minimum length is 7 characters";
        QTest::newRow("customize, upper case from the account") << customizeRoute << "ANNcode1"
                                                                << "code1"
                                                                << "Minimum length is 7 characters";
        QTest::newRow("customize, 26 from the account")
            << customizeRoute << QString(26, 'z') << QString(26, 'z') << "Maximum length is 25 characters";
    }

    void lengthChecksRunOnTheCleanedCodeBeforeAnyRequest() {
        QFETCH(QString, route);
        QFETCH(QString, code);
        QFETCH(QString, shown);
        QFETCH(QString, dialog);
        AppFixture app;
        // The customize screen starts with the account's code as it is; the bind screen with what was typed.
        auto state = openForm(app, route, route == customizeRoute ? std::optional(code) : std::nullopt);
        if (route == bindRoute) state->setCode(code);
        QCOMPARE(state->code(), route == customizeRoute ? code : code.trimmed());
        // The spy starts after setup, so it counts only the focus request made by the failed
        // check.
        QSignalSpy focusRequests(state.get(), &ReferralCodeFormState::focusRequested);
        state->submit();

        QCOMPARE(state->code(), shown);
        QCOMPARE(focusRequests.size(), 1);
        QVERIFY(app.dialogs.waitForShown(1));
        QCOMPARE(app.dialogs.top().title, "Error");
        QCOMPARE(app.dialogs.top().text, dialog);
        // The clock is moved before the request paths are checked, so any request that had been
        // queued would already show; neither path may get one.
        app.advance(1s);
        QVERIFY(app.api.requestsTo(bindRequest).isEmpty());
        QVERIFY(app.api.requestsTo(customizeRequest).isEmpty());
    }

    void acceptedCodeUpdatesTheAccountAndClosesTheScreen_data() {
        QTest::addColumn<QString>("route");
        QTest::newRow("bind six characters") << bindRoute;
        QTest::newRow("customize") << customizeRoute;
    }

    void acceptedCodeUpdatesTheAccountAndClosesTheScreen() {
        QFETCH(QString, route);
        AppFixture app;
        const QString request = route == bindRoute ? bindRequest : customizeRequest;
        app.api.on("POST", request, HttpResponse::json(js("{'success': true}")));
        auto state = openForm(app, route);
        // The first route of the stack is the screen that opened the form, and the stack must
        // shrink back to it.
        const QString opener = navigator().routeNames().first();
        // Without a custom code, the customize screen starts from the ordinary code.
        if (route == customizeRoute) QCOMPARE(state->code(), "k3x9p2"); // the ordinary code to start with
        state->setCode(route == bindRoute ? "fri3nd" : "ann_2027");
        int updates = 0;
        QObject listener;
        // The subscription is tied to listener, and the lambda counts each AccountUpdatedEvent
        // fired while the form submits.
        const Subscription subscription = App().eventBus.on<AccountUpdatedEvent>(
            &listener, [&](const AccountUpdatedEvent &) { ++updates; });
        state->submit();
        QVERIFY(state->isSubmitting());
        // A second submit while the first is running sends nothing; the sent list below must hold
        // one request.
        state->submit(); // one request at a time

        QTRY_COMPARE(navigator().routeNames(), QStringList{opener});
        QVERIFY(!state->isSubmitting());
        const auto sent = app.api.requestsTo(request);
        QCOMPARE(sent.size(), 1);
        // The body's code field must equal the code the form holds after submitting.
        QCOMPARE(bodyText(sent.first(), "code"), state->code());
        // A successful bind clears canBindReferrer on the stored account. A successful customize
        // stores the new code as the account's custom code.
        if (route == bindRoute)
            QVERIFY(!App().account->canBindReferrer);
        else
            QCOMPARE(App().account->customReferralCode, "ann_2027");
        QTRY_COMPARE(updates, 1);
        // A success closes the screen without any dialog.
        QCOMPARE(app.dialogs.shown().size(), 0);
    }

    // Each screen maps only its own error codes to texts. A code belonging to the other screen, a
    // failure with no code, and a dropped request all fall to that screen's generic failure text.
    void refusalsShowTheScreensOwnTexts_data() {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QByteArray>("reply"); // empty: no base answers
        QTest::addColumn<QString>("dialog");
        const QString bindFailed = "Failed to bind the code.\n\nPlease, try again later.";
        const QString customizeFailed = "Failed to customize the code";
        // Every refusal carries the same message, "Refused", and it never appears in the expected
        // texts: the dialog comes from the code alone.
        const auto refusal = [](const char *code) { return failureReply(code, "Refused"); };
        QTest::newRow("bind: invalid") << bindRoute << refusal("InvalidReferralCode")
                                       << "Invalid referral code.\n\nPlease, check your input.";
        QTest::newRow("bind: already bound") << bindRoute << refusal("ReferralCodeAlreadyBinded")
                                             << "Referral code was already binded on this account.";
        QTest::newRow("bind: own code")
            << bindRoute << refusal("CantBindToOwnReferralCode") << "You can't bind your own referral code.";
        QTest::newRow("bind: customize's code")
            << bindRoute << refusal("ReferralCodeAlreadyCustomized") << bindFailed;
        QTest::newRow("bind: declined") << bindRoute << QByteArray() << bindFailed;
        QTest::newRow("customize: already customized")
            << customizeRoute << refusal("ReferralCodeAlreadyCustomized")
            << "Referral code was already customized";
        QTest::newRow("customize: taken") << customizeRoute << refusal("CustomReferralCodeAlreadyTaken")
                                          << "This referral code is not available";
        QTest::newRow("customize: bind's code")
            << customizeRoute << refusal("InvalidReferralCode") << customizeFailed;
        QTest::newRow("customize: nothing said")
            << customizeRoute << js("{'success': false}") << customizeFailed;
        QTest::newRow("customize: declined") << customizeRoute << QByteArray() << customizeFailed;
    }

    void refusalsShowTheScreensOwnTexts() {
        QFETCH(QString, route);
        QFETCH(QByteArray, reply);
        QFETCH(QString, dialog);
        AppFixture app;
        const QString request = route == bindRoute ? bindRequest : customizeRequest;
        // An empty reply column stands for a request that gets no answer at all.
        app.api.on("POST", request, reply.isEmpty() ? HttpResponse::dropped() : HttpResponse::json(reply));
        auto state = openForm(app, route);
        // A copy of the account is taken so a failure can be shown to leave the stored account
        // exactly as it was.
        const Account before = *App().account;
        state->setCode("fri3nd_code");
        state->submit();

        // The wait runs up to 10000 ms, which covers the rows whose request is dropped as well as
        // the refused ones.
        QVERIFY(app.dialogs.waitForShown(1, 10000));
        QCOMPARE(app.dialogs.top().title, "Error");
        QCOMPARE(app.dialogs.top().text, dialog);
        QVERIFY(!state->isSubmitting());
        QCOMPARE(navigator().currentRouteName(), route);
        // After a failure the screen stays open and keeps the typed code.
        QCOMPARE(state->code(), "fri3nd_code");
        QCOMPARE(*App().account, before);
        // The service's refusals are no faults of the client (unanswered requests report themselves).
        if (!reply.isEmpty()) QCOMPARE(app.reporter.exceptions.size(), 0);
    }
};

OSTREL_TEST_MAIN(ReferralCodeScreensTest)
#include "tst_referral_code_screens.moc"
