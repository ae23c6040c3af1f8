// The purchase screen's rules: the price texts, the two lists loaded side by side, the purchase steps with
// their failure details, the in-app payment and its fall-back to the web page, the order watched while a
// payment is under way, and leaving the screen when the order completes or the account becomes PRO. The state
// is driven directly over the real facade and navigator, against a fake remote service and a moved clock.

#include "app/app.h"
#include "app/events.h"
#include "app/navigator.h"
#include "i18n/language_switcher.h"
#include "screens/purchase/price_text.h"
#include "screens/purchase/purchase_screen.h"
#include "support/app_fixture.h"
#include "support/json_text.h"
#include "support/log_capture.h"
#include "support/recording_url_opener.h"
#include "support/task_outcome.h"
#include "support/test_main.h"

#include <QGuiApplication>

using namespace ostrel;
using namespace ostrel::test;
using namespace std::chrono_literals;
using Look = PurchaseScreenState::PayButtonLook;

namespace {

// Lead sentence of every purchase error dialog. The failure tests append a detail such as
// "\n\nOrder failed." to it and compare the whole text.
const QString failedText = QStringLiteral("Failed to purchase the plan. Please, try again later.");

// Three plans, uid plan-1, plan-3 and plan-12. Only the first has a non-zero price_per_day, so it
// is the only row with a per-day line. The totals 12.99, 30 and 89.5 give "Pay now $12.99",
// "$30.0" and "Pay now $89.5" in the list test.
QByteArray threePlans() {
    return js("{'success': true, 'data': ["
              "{'uid': 'plan-1', 'idname': 'month', 'name': '1 Month', 'total_price': 12.99, "
              "'price_per_day': 0.43, 'period': 'P1M'},"
              "{'uid': 'plan-3', 'name': '3 Months', 'total_price': 30, 'price_per_day': 0},"
              "{'uid': 'plan-12', 'name': '12 Months', 'total_price': 89.5, 'price_per_day': 0}]}");
}

// Index 0 is the card, whose relative image_url the screen turns into a qrc path. Index 1 is the
// nihaopay Alipay method with an absolute icon address, and it is the one the native-app tests
// select with methodTapped(1).
QByteArray twoMethods() {
    return js("{'success': true, 'data': ["
              "{'uid': 'method-card', 'provider': 'sandbox', 'idname': 'card', 'name': 'Bank card', "
              "'image_url': 'card.png'},"
              "{'uid': 'method-alipay', 'provider': 'nihaopay', 'idname': 'alipay', 'name': 'Alipay', "
              "'image_url': 'https://pay.example.org/alipay.png'}]}");
}

// The members text goes unchanged between the braces of a successful reply's data object, so
// callers pass comma-separated members in the same quoting as the other replies.
QByteArray paymentReply(const char *members) {
    return js("{'success': true, 'data': {") + js(members) + "}}";
}

// An https address and an order uid but no orderInfo, so the screen takes the browser path.
// inAppPayment adds orderInfo, which the phone test expects to be passed on to the native channel.
const char *const webPayment = "'paymentUrl': 'https://pay.example.org/o-1', 'orderUid': 'o-1'";
const char *const inAppPayment =
    "'paymentUrl': 'https://pay.example.org/o-1', 'orderUid': 'o-1', 'orderInfo': 'app-order-o-1'";

// Builds the answer to an order query with the given status. The tests use "Pending" to keep the
// watch going, and "Completed" and "Failed" to end it.
QByteArray orderReply(const char *status) {
    return js("{'success': true, 'data': {'uid': 'o-1', 'status': '") + status + js("'}}");
}

// A signed-in account with the service offering three plans and two methods, and a browser that records
// what it is asked to open.
struct Shop {
    // The account is signed in before the routes are registered. With these defaults a purchase
    // gets a web payment and each order query answers Pending, so the watch keeps running until a
    // test registers a different reply. Registering the same method and path again replaces the
    // answer, which the retry test relies on.
    explicit Shop(QByteArray platform = "linux", AccountType type = AccountType::FREE)
        : app({.platform = std::move(platform)}) {
        app.signIn(AppFixture::account(type));
        app.api.on("GET", "/payment/plans", HttpResponse::json(threePlans()));
        app.api.on("GET", "/payment/methods", HttpResponse::json(twoMethods()));
        app.api.on("POST", "/upgrade", HttpResponse::json(paymentReply(webPayment)));
        app.api.on("POST", "/payment/order", HttpResponse::json(orderReply("Pending")));
    }

    // Counts the requests made to /payment/order so far, which is how many watch ticks reached the
    // service.
    int orderQueries() const { return int(app.api.requestsTo("/payment/order").size()); }

    AppFixture app;
    // Tests set openSucceeds to decide whether opening a page succeeds, and read opened to see
    // which addresses were asked for.
    RecordingUrlOpener browser;
};

// The purchase screen over `below`, as the main screen's upgrade button opens it.
std::unique_ptr<PurchaseScreenState> openPurchaseScreen(AppFixture::FirstFrame frame = AppFixture::Drawn,
                                                        const QString &below = QStringLiteral("/main")) {
    // replaceAll leaves `below` as the only route under /purchase, so the completed-order tests
    // can check that exactly that route remains.
    navigator().replaceAll(below);
    navigator().push(QStringLiteral("/purchase"));
    auto screen = std::make_unique<PurchaseScreenState>();
    // The route is attached before the first frame. The list test shows no request is sent until
    // firstFrameDrawn is called, so NotDrawn lets a test check the screen before loading starts.
    screen->attachRoute(navigator().currentRoute());
    if (frame == AppFixture::Drawn) screen->firstFrameDrawn();
    return screen;
}

// Done once the plans have stopped loading and at least one method has arrived, within 3 s. If
// either list fails, the wait runs out and returns false.
bool waitForLists(const PurchaseScreenState &screen) {
    return QTest::qWaitFor([&] { return !screen.isLoadingPlans() && !screen.methods().isEmpty(); }, 3000);
}

std::unique_ptr<PurchaseScreenState> openLoadedScreen() {
    auto screen = openPurchaseScreen();
    // Only warns, so a failed load shows up as a failure in the test's own checks rather than
    // stopping here.
    if (!waitForLists(*screen)) qWarning("The plans and methods did not load");
    return screen;
}

QString roleText(ListModelBase *model, int row, const QString &role) {
    return model->value(row, role).toString();
}

// One bool per row, read from the "selected" role, so a whole selection can be compared in one
// check, for example {true, false, false}.
QList<bool> selectedRows(ListModelBase *model) {
    QList<bool> selected;
    for (int row = 0; row < model->rowCount(); ++row)
        selected << model->value(row, "selected").toBool();
    return selected;
}

// One tick of the order watch, and its query answered.
bool tick(Shop &shop, const PurchaseScreenState &screen) {
    // Moving the fake clock by 10 s causes one order query; the web-page test counts one query per
    // tick. The wait returns false if that query is still running after 3 s.
    shop.app.clock().advance(10s);
    return QTest::qWaitFor([&] { return !screen.orderWatch().isQuerying(); }, 3000);
}

// The application loses the focus to the browser and gets it back.
void returnFromBrowser() {
    // Both state changes are emitted directly on the application object, so the screen's handler
    // sees the focus lost and regained without a real window. The tests show that this asks for
    // /account.
    emit qGuiApp->applicationStateChanged(Qt::ApplicationInactive);
    emit qGuiApp->applicationStateChanged(Qt::ApplicationActive);
}

// An opener whose question about the payment application fails.
class FailingUrlOpener final : public UrlOpener {
public:
    // Installs itself as the global opener for its own lifetime and removes itself on destruction.
    // Created after the Shop, it is the opener in force while the test runs.
    FailingUrlOpener() { setUrlOpener(this); }
    ~FailingUrlOpener() override { setUrlOpener(nullptr); }
    // Throws instead of answering, so the test exercises the screen's handling of a failed
    // question.
    bool canOpen(const QUrl &) const override { throw std::runtime_error("the opener did not answer"); }
    bool open(const QUrl &) override { return true; }
};

} // namespace

class PurchaseScreenTest : public QObject {
    Q_OBJECT

private slots:
    // Fixes the locale so the price and button texts compare against English strings.
    void initTestCase() { LanguageSwitcher::instance().changeLocale(Locale("en", "US")); }

    // Prices keep at least one decimal ("10.0", "0.0") and are not rounded to cents. 0.1 + 0.2
    // shows all its digits, and 1e21 is written out in full, never with an exponent.
    void prices_data() {
        QTest::addColumn<double>("price");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << 10.0 << "10.0";
        QTest::newRow("cents") << 9.99 << "9.99";
        QTest::newRow("one decimal") << 12.5 << "12.5";
        QTest::newRow("zero") << 0.0 << "0.0";
        QTest::newRow("small") << 0.43 << "0.43";
        QTest::newRow("sum that is not a tenth") << 0.1 + 0.2 << "0.30000000000000004";
        QTest::newRow("large, never with an exponent") << 1e21 << "1000000000000000000000.0";
    }
    void prices() {
        QFETCH(double, price);
        QFETCH(QString, text);
        QCOMPARE(formatPrice(price), text);
        // The total text is "$" followed by formatPrice, and the per-day text adds " per day"
        // after it, so one expected string checks all three functions.
        QCOMPARE(totalPriceText(price), "$" + text);
        QCOMPARE(perDayPriceText(price), "$" + text + " per day");
    }

    void listsLoadSideBySideAfterTheFirstFrameAndTheFirstOfEachIsSelected() {
        Shop shop;
        // The plans come 300 ms late, which gives a window in which the methods have arrived and
        // the plans have not.
        shop.app.api.on("GET", "/payment/plans", HttpResponse::json(threePlans()).after(300ms));
        auto screen = openPurchaseScreen(AppFixture::NotDrawn);
        // Before the first frame, settling sends nothing. The screen still reports the plans as
        // loading and the button as Waiting.
        QVERIFY(shop.app.settle());
        QVERIFY(shop.app.api.requests().isEmpty());
        QVERIFY(screen->isLoadingPlans());
        QCOMPARE(screen->payButtonLook(), Look::Waiting);

        screen->firstFrameDrawn();
        // The methods do not wait for the slower plans.
        QVERIFY(QTest::qWaitFor([&] { return !screen->methods().isEmpty(); }, 3000));
        // The methods are in, but the button stays Waiting until the plans arrive too, because
        // both lists are needed to pay.
        QVERIFY(screen->isLoadingPlans());
        QCOMPARE(screen->payButtonLook(), Look::Waiting);
        QVERIFY(waitForLists(*screen));
        // Every list request carries the signed-in account's access token as a bearer header.
        for (const HttpRequest &request : shop.app.api.requests())
            QCOMPARE(request.header("Authorization"), "Bearer access-1");

        QCOMPARE(screen->plans().size(), 3);
        QCOMPARE(screen->selectedPlanIndex(), 0);
        QCOMPARE(screen->selectedMethodIndex(), 0);
        QCOMPARE(screen->payButtonLook(), Look::Pay);
        // The button text is "Pay now" followed by the selected plan's total text.
        QCOMPARE(screen->payButtonText(), "Pay now $12.99");
        ListModelBase *plans = screen->plansModel();
        QCOMPARE(roleText(plans, 0, "name"), "1 Month");
        QCOMPARE(roleText(plans, 0, "totalPriceText"), "$12.99");
        QCOMPARE(roleText(plans, 0, "perDayPriceText"), "$0.43 per day");
        QCOMPARE(roleText(plans, 1, "totalPriceText"), "$30.0");
        QCOMPARE(roleText(plans, 1, "perDayPriceText"), ""); // no per-day line at 0
        ListModelBase *methods = screen->methodsModel();
        // The relative name "card.png" gets the qrc asset prefix, while the absolute address of
        // the second method is kept as it is.
        QCOMPARE(roleText(methods, 0, "icon"), "qrc:/assets/images/card.png");
        QCOMPARE(roleText(methods, 1, "icon"), "https://pay.example.org/alipay.png");

        QCOMPARE(selectedRows(plans), (QList<bool>{true, false, false}));
        QCOMPARE(selectedRows(methods), (QList<bool>{true, false}));

        // Tapping moves the single selection in each model, and the button price follows the plan:
        // row 2 gives $89.5.
        screen->planTapped(2);
        screen->methodTapped(1);
        QCOMPARE(screen->payButtonText(), "Pay now $89.5");
        QCOMPARE(selectedRows(plans), (QList<bool>{false, false, true}));
        QCOMPARE(selectedRows(methods), (QList<bool>{false, true}));
        screen->planTapped(7); // no such card
        // An index past the end leaves the selection where it was.
        QCOMPARE(screen->selectedPlanIndex(), 2);
    }

    // A list the service does not give says so (no spinner for ever) and can be asked for again.
    void listThatCannotBeLoadedSaysSoAndLoadsAgainOnRetry_data() {
        QTest::addColumn<QString>("path");
        QTest::newRow("plans") << "/payment/plans";
        QTest::newRow("methods") << "/payment/methods";
    }
    // The failing list raises only its own failed flag and stops the spinner, and the button shows
    // Unavailable with no text. The other list loads normally, which the request counts at the end
    // prove.
    void listThatCannotBeLoadedSaysSoAndLoadsAgainOnRetry() {
        QFETCH(QString, path);
        Shop shop;
        const HttpResponse good = HttpResponse::json(path.endsWith("plans") ? threePlans() : twoMethods());
        shop.app.api.on("GET", path, HttpResponse::json(failureReply("Down", "Try later")));
        auto screen = openPurchaseScreen();
        QVERIFY(shop.app.settle());
        QCOMPARE(screen->havePlansFailed(), path.endsWith("plans"));
        QCOMPARE(screen->haveMethodsFailed(), path.endsWith("methods"));
        QVERIFY(!screen->isLoadingPlans());
        QCOMPARE(screen->payButtonLook(), Look::Unavailable);
        QCOMPARE(screen->payButtonText(), "");
        // With the button unavailable, purchase finishes without sending /upgrade.
        awaitTask(screen->purchase()); // there is no button to press
        QVERIFY(shop.app.api.requestsTo("/upgrade").isEmpty());

        shop.app.api.on("GET", path, good);
        screen->retryLoading();
        // The button returns to Waiting as soon as the retry starts, before any reply comes back.
        QCOMPARE(screen->payButtonLook(), Look::Waiting);
        QVERIFY(shop.app.settle());
        QVERIFY(!screen->havePlansFailed() && !screen->haveMethodsFailed());
        QCOMPARE(screen->payButtonLook(), Look::Pay);
        // Only the failed list was asked for again.
        QCOMPARE(shop.app.api.requestsTo("/payment/plans").size(), path.endsWith("plans") ? 2 : 1);
        QCOMPARE(shop.app.api.requestsTo("/payment/methods").size(), path.endsWith("methods") ? 2 : 1);
    }

    void nativeAppOnlyForNihaopayAlipayWhereItCanBeOpened_data() {
        QTest::addColumn<QByteArray>("platform");
        QTest::addColumn<int>("method");
        QTest::addColumn<bool>("canOpen");
        QTest::addColumn<bool>("useNativeApp");
        QTest::newRow("alipay on macOS") << QByteArray("macos") << 1 << true << false;
        QTest::newRow("alipay on Linux") << QByteArray("linux") << 1 << true << false;
        QTest::newRow("alipay on Android, installed") << QByteArray("android") << 1 << true << true;
        QTest::newRow("alipay on Android, not installed") << QByteArray("android") << 1 << false << false;
        QTest::newRow("card on Android") << QByteArray("android") << 0 << true << false;
    }
    // Only one row expects useNativeApp to be true: Android, Alipay, and an opener that answers it
    // can open the app. The card, the desktop platforms and an app that is not installed all give
    // false.
    void nativeAppOnlyForNihaopayAlipayWhereItCanBeOpened() {
        QFETCH(QByteArray, platform);
        QFETCH(int, method);
        QFETCH(bool, canOpen);
        QFETCH(bool, useNativeApp);
        Shop shop(platform);
        // A native bridge exists only on some platforms. Where it does, the channel method gets an
        // answer so a call to it does not wait.
        if (shop.app.native) shop.app.native->answer("vpn_channel", "showAlipayInApp", QVariant());
        shop.browser.openSucceeds = canOpen;
        auto screen = openLoadedScreen();
        screen->methodTapped(method);
        // A reply with neither a payment address nor order info stops the purchase at an error
        // dialog. That lets the test read the request that was sent and then dismiss the dialog.
        shop.app.api.on("POST", "/upgrade", HttpResponse::json(paymentReply("'orderUid': 'o-1'")));
        auto paid = startTask(screen->purchase());
        QVERIFY(shop.app.dialogs.waitForShown(1)); // the answer holds no way to pay
        const HttpRequest request = shop.app.api.requestsTo("/upgrade").value(0);
        QCOMPARE(bodyText(request, "paymentPlan"), "plan-1");
        QCOMPARE(bodyText(request, "paymentMethod"), method == 1 ? "method-alipay" : "method-card");
        // The default value is the opposite of the expected one, so a request without the
        // useNativeApp member fails the check just as a wrong value would.
        QCOMPARE(request.json().value("useNativeApp", !useNativeApp), useNativeApp);
        shop.app.dialogs.dismiss();
    }

    // With canOpen throwing, the purchase still goes out with useNativeApp false. The exception
    // goes to the reporter and its message is logged under ostrel.ui.
    void failingNativeAppQuestionIsReportedAndSendsFalse() {
        Shop shop("android");
        FailingUrlOpener opener;
        LogCapture log;
        auto screen = openLoadedScreen();
        screen->methodTapped(1);
        shop.app.api.on("POST", "/upgrade", HttpResponse::json(paymentReply("'orderUid': 'o-1'")));
        auto paid = startTask(screen->purchase());
        QVERIFY(shop.app.dialogs.waitForShown(1));
        // A default of true means a missing member would fail this check.
        QCOMPARE(shop.app.api.requestsTo("/upgrade").value(0).json().value("useNativeApp", true), false);
        QVERIFY(shop.app.reporter.exceptions.contains("the opener did not answer"));
        QVERIFY(log.messages("ostrel.ui")
                    .contains("Could not tell whether Alipay is installed: the opener did not answer"));
        shop.app.dialogs.dismiss();
    }

    // The browser opens exactly the payment address once, the button turns to Processing, and the
    // watch starts on order o-1. No query is sent until the first tick, and each tick sends one
    // query with the order uid in its body.
    void webPageOpensInTheBrowserAndTheOrderIsWatched() {
        Shop shop;
        auto screen = openLoadedScreen();
        awaitTask(screen->purchase());
        QCOMPARE(shop.browser.opened, QList<QUrl>{QUrl("https://pay.example.org/o-1")});
        QCOMPARE(screen->payButtonLook(), Look::Processing);
        QVERIFY(screen->orderWatch().isWatching());
        QCOMPARE(screen->orderWatch().orderUid(), "o-1");
        QCOMPARE(shop.orderQueries(), 0);

        QVERIFY(tick(shop, *screen));
        QCOMPARE(shop.orderQueries(), 1);
        QCOMPARE(bodyText(shop.app.api.requestsTo("/payment/order").first(), "uid"), "o-1");
        QVERIFY(tick(shop, *screen));
        QCOMPARE(shop.orderQueries(), 2);
        QVERIFY(shop.app.dialogs.shown().isEmpty());
    }

    // On Linux, a reply that carries orderInfo still leads to the browser. The request said
    // useNativeApp false, the in-app attempt is logged as failed, and the browser opens without
    // any error dialog.
    void inAppFailureOnTheDesktopFallsBackToTheWebPage() {
        Shop shop;
        shop.app.api.on("POST", "/upgrade", HttpResponse::json(paymentReply(inAppPayment)));
        LogCapture log;
        auto screen = openLoadedScreen();
        screen->methodTapped(1);
        awaitTask(screen->purchase());
        QCOMPARE(shop.app.api.requestsTo("/upgrade").first().json().value("useNativeApp", true), false);
        QVERIFY(!log.messages("ostrel.ui").filter("The in-app payment could not be shown:").isEmpty());
        QCOMPARE(shop.browser.opened, QList<QUrl>{QUrl("https://pay.example.org/o-1")});
        QCOMPARE(screen->payButtonLook(), Look::Processing);
        QVERIFY(shop.app.dialogs.shown().isEmpty());
        // The first watch was stopped: one tick, one query.
        QVERIFY(tick(shop, *screen));
        QCOMPARE(shop.orderQueries(), 1);
    }

    void inAppPaymentOnAPhoneGoesToItsChannel_data() {
        QTest::addColumn<QString>("idname");
        QTest::addColumn<QString>("channelMethod");
        QTest::newRow("alipay") << "alipay"
                                << "showAlipayInApp";
        QTest::newRow("unionpay") << "unionpay"
                                  << "showUnionPayInApp";
        QTest::newRow("another: the watch alone") << "wechat"
                                                  << "";
    }
    // On Android, with a single method of the given idname, an alipay or unionpay reply goes to
    // its own channel call with the orderInfo. Any other idname makes no channel call and relies
    // on the watch alone. In every row the browser stays closed and the watch runs.
    void inAppPaymentOnAPhoneGoesToItsChannel() {
        QFETCH(QString, idname);
        QFETCH(QString, channelMethod);
        Shop shop("android");
        // The method list is replaced by one method, so index 0, selected by default, is the
        // method under test.
        const nlohmann::ordered_json method = {
            {"uid", "m-1"}, {"provider", "other"}, {"idname", idname.toStdString()}, {"name", "M"}};
        const nlohmann::ordered_json methods = {{"success", true},
                                                {"data", nlohmann::ordered_json::array({method})}};
        shop.app.api.on("GET", "/payment/methods",
                        HttpResponse::json(QByteArray::fromStdString(methods.dump())));
        shop.app.api.on("POST", "/upgrade", HttpResponse::json(paymentReply(inAppPayment)));
        shop.app.native->answer("vpn_channel", "showAlipayInApp", QVariant());
        shop.app.native->answer("vpn_channel", "showUnionPayInApp", QVariant());
        auto screen = openLoadedScreen();
        // Clears the calls made while the screen opened, so only the calls caused by the purchase
        // are counted.
        shop.app.native->clearCalls();
        awaitTask(screen->purchase());

        const auto calls = shop.app.native->callsOn("vpn_channel");
        QCOMPARE(calls.size(), channelMethod.isEmpty() ? 0 : 1);
        if (!channelMethod.isEmpty()) {
            QCOMPARE(calls.first().method, channelMethod);
            QCOMPARE(calls.first().arguments.toMap().value("orderInfo").toString(), "app-order-o-1");
        }
        QVERIFY(shop.browser.opened.isEmpty());
        QCOMPARE(screen->payButtonLook(), Look::Processing);
        QVERIFY(screen->orderWatch().isWatching());
    }

    // Each row has the reply, whether the browser agrees to open the page, and the detail expected
    // after a blank line below failedText.
    void purchaseFailuresShowTheirDetail_data() {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("browserOpens");
        QTest::addColumn<QString>("detail");
        QTest::newRow("refused with a message")
            << failureReply("CardDeclined", "The card was declined") << true << "\n\nThe card was declined";
        // A refusal without a message falls back to the generic "Server-side error".
        QTest::newRow("refused without a message")
            << js("{'success': false, 'code': 'Unknown'}") << true << "\n\nServer-side error";
        // This reply has no success member at all, and it is reported as lacking payment data.
        QTest::newRow("no payment data")
            << js("{'data': {'orderUid': 'o-1'}}") << true << "\n\nServer-side error (no payment data).";
        // An address without an order uid gives the same "no payment data" detail, since there
        // would be no order to watch.
        QTest::newRow("no order to watch") << paymentReply("'paymentUrl': 'https://pay.example.org/o-1'")
                                           << true << "\n\nServer-side error (no payment data).";
        QTest::newRow("neither order info nor address")
            << paymentReply("'orderUid': 'o-1'") << true
            << "\n\nServer-side error (no order info or payment url).";
        // Card details never go over plain http (the sandbox on this computer excepted).
        QTest::newRow("a page over plain http")
            << paymentReply("'paymentUrl': 'http://pay.example.org/o-1', 'orderUid': 'o-1'") << true
            << "\n\nServer-side error (no order info or payment url).";
        // A good reply whose page the browser will not open gives an "Error:" detail instead of a
        // server-side one.
        QTest::newRow("the browser refuses the page")
            << paymentReply(webPayment) << false
            << "\n\nError: The payment page could not be opened in the browser";
    }
    void purchaseFailuresShowTheirDetail() {
        QFETCH(QByteArray, reply);
        QFETCH(bool, browserOpens);
        QFETCH(QString, detail);
        Shop shop;
        shop.app.api.on("POST", "/upgrade", HttpResponse::json(reply));
        shop.browser.openSucceeds = browserOpens;
        LogCapture log;
        auto screen = openLoadedScreen();
        // Selects plan 1 first, so the test can check that a failure keeps the user's choice.
        screen->planTapped(1);
        auto paid = startTask(screen->purchase());
        QVERIFY(shop.app.dialogs.waitForShown(1));
        QCOMPARE(shop.app.dialogs.top().kind, DialogKind::Error);
        QCOMPARE(shop.app.dialogs.top().text, failedText + detail);
        // The log line holds the detail without its leading blank line, for example "Failed to
        // purchase the plan: The card was declined".
        QVERIFY(log.messages("ostrel.ui").contains("Failed to purchase the plan: " + detail.trimmed()));
        // Nothing is under way and nothing was lost: the user can pay again.
        QVERIFY(!screen->orderWatch().isWatching());
        QCOMPARE(screen->payButtonLook(), Look::Pay);
        QCOMPARE(screen->selectedPlanIndex(), 1);
        QCOMPARE(screen->plans().size(), 3);
        shop.app.dialogs.dismiss();
        // The purchase task finishes only after the dialog is dismissed.
        QVERIFY(waitUntilFinished(paid));
    }

    // The upgrade reply is delayed 200 ms. A second purchase during that time finishes without a
    // second /upgrade request, and the browser opens only once.
    void secondPressWhileTheServiceIsAskedCreatesNoSecondOrder() {
        Shop shop;
        shop.app.api.on("POST", "/upgrade", HttpResponse::json(paymentReply(webPayment)).after(200ms));
        auto screen = openLoadedScreen();
        auto first = startTask(screen->purchase());
        // The button turns to Processing as soon as the first purchase starts, before the reply
        // arrives.
        QCOMPARE(screen->payButtonLook(), Look::Processing); // busy while the order is asked for
        QVERIFY(waitForTask(screen->purchase()).finished);
        QVERIFY(waitUntilFinished(first));
        QCOMPARE(shop.app.api.requestsTo("/upgrade").size(), 1);
        QCOMPARE(shop.browser.opened.size(), 1);
    }

    // A Completed order for a free account leaves only /main on the stack. It hides the screen,
    // ends the processing state, stops the watch and asks /account for the new account.
    void completedOrderTakesAFreeAccountToTheMainScreen() {
        Shop shop;
        auto screen = openLoadedScreen();
        QVERIFY(screen->wasFreeAccount());
        awaitTask(screen->purchase());
        shop.app.api.on("POST", "/payment/order", HttpResponse::json(orderReply("Completed")));
        QVERIFY(tick(shop, *screen));
        QCOMPARE(navigator().routeNames(), QStringList{"/main"});
        QVERIFY(!screen->isShown());
        QVERIFY(!screen->isProcessingPayment());
        QVERIFY(!screen->orderWatch().isWatching());
        // The account refresh.
        QVERIFY(QTest::qWaitFor([&] { return !shop.app.api.requestsTo("/account").isEmpty(); }, 3000));
    }

    // A PRO account that pays again from /account goes back to /account instead of /main, and the
    // account is still refreshed.
    void completedExtensionOfAProAccountReturnsToThePreviousScreen() {
        Shop shop("linux", AccountType::PRO);
        auto screen = openPurchaseScreen(AppFixture::Drawn, QStringLiteral("/account"));
        QVERIFY(waitForLists(*screen));
        QVERIFY(!screen->wasFreeAccount());
        awaitTask(screen->purchase());
        shop.app.api.on("POST", "/payment/order", HttpResponse::json(orderReply("Completed")));
        QVERIFY(tick(shop, *screen));
        QCOMPARE(navigator().routeNames(), QStringList{"/account"});
        QVERIFY(QTest::qWaitFor([&] { return !shop.app.api.requestsTo("/account").isEmpty(); }, 3000));
    }

    // A Failed status shows "Order failed." and stops the watch, yet the button stays Processing.
    // After the dialog is dismissed, a further tick sends no query, so the count stays at 1.
    void failedOrderShowsItsDialogAndStopsTheWatch() {
        Shop shop;
        auto screen = openLoadedScreen();
        awaitTask(screen->purchase());
        shop.app.api.on("POST", "/payment/order", HttpResponse::json(orderReply("Failed")));
        QVERIFY(tick(shop, *screen));
        QVERIFY(shop.app.dialogs.waitForShown(1));
        QCOMPARE(shop.app.dialogs.top().text, failedText + "\n\nOrder failed.");
        QVERIFY(!screen->orderWatch().isWatching());
        QCOMPARE(screen->payButtonLook(), Look::Processing);
        shop.app.dialogs.dismiss();
        QVERIFY(tick(shop, *screen));
        QCOMPARE(shop.orderQueries(), 1);
    }

    // The account reply says pro. Returning to the app fetches it and goes to /main before any
    // tick has queried the order, so the order count is 0 and processing has ended.
    void returningFromTheBrowserAsProGoesToTheMainScreenBeforeTheWatchSeesTheOrder() {
        Shop shop;
        auto screen = openLoadedScreen();
        awaitTask(screen->purchase());
        shop.app.api.on("POST", "/account", HttpResponse::json(accountReply(js("'type': 'pro'"))));
        returnFromBrowser();
        QVERIFY(QTest::qWaitFor([] { return navigator().routeNames() == QStringList{"/main"}; }, 3000));
        QCOMPARE(App().account->type, AccountType::PRO);
        QCOMPARE(shop.orderQueries(), 0);
        QVERIFY(!screen->isProcessingPayment());
    }

    // Returning before any purchase still asks /account once, but a free account keeps the screen
    // on /purchase.
    void returningBeforePayingStaysOnTheScreen() {
        Shop shop;
        auto screen = openLoadedScreen();
        returnFromBrowser();
        QVERIFY(shop.app.settle());
        QCOMPARE(shop.app.api.requestsTo("/account").size(), 1);
        QCOMPARE(navigator().currentRouteName(), "/purchase");
    }

    // Popping the screen stops the watch, and 30 s of clock, which would be three ticks, sends no
    // query. After that, an upgrade event and a return from the browser trigger no /account
    // request and no navigation.
    void closingStopsTheWatchAndTheSubscriptions() {
        Shop shop;
        auto screen = openPurchaseScreen(AppFixture::Drawn, QStringLiteral("/settings"));
        QVERIFY(waitForLists(*screen));
        awaitTask(screen->purchase());
        navigator().pop();
        QVERIFY(!screen->orderWatch().isWatching());
        shop.app.clock().advance(30s);

        // The account is set to PRO and the event fired by hand, as if the upgrade came from
        // elsewhere in the app.
        App().account = AppFixture::account(AccountType::PRO);
        App().eventBus.fire(AccountUpgradedEvent{});
        returnFromBrowser();
        QVERIFY(shop.app.settle());
        QCOMPARE(shop.orderQueries(), 0);
        QVERIFY(shop.app.api.requestsTo("/account").isEmpty());
        QCOMPARE(navigator().routeNames(), QStringList{"/settings"});
    }
};

OSTREL_TEST_MAIN(PurchaseScreenTest)
#include "tst_purchase_screen.moc"
