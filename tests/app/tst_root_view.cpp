// End to end: the real root view, offscreen, from its first route through navigation and dialogs.

#include "app/navigator.h"
#include "app/root_view.h"
#include "support/app_fixture.h"
#include "support/json_text.h"
#include "support/object_names.h"
#include "support/recording_url_opener.h"
#include "support/task_outcome.h"
#include "support/test_main.h"
#include "support/ui_harness.h"
#include "ui/dialogs.h"

using namespace ostrel;
using namespace ostrel::test;
namespace names = ostrel::test::names;
using namespace std::chrono_literals;

namespace {

// The /payment/plans reply with a single plan, in the service's success envelope.
QByteArray onePlan() {
    return js("{'success': true, 'data': [{'uid': 'plan-1', 'name': '1 Month', 'total_price': 12.99, "
              "'price_per_day': 0.43}]}");
}

QByteArray oneMethod() {
    return js("{'success': true, 'data': [{'uid': 'method-card', 'provider': 'sandbox', 'idname': 'card', "
              "'name': 'Bank card', 'image_url': 'card.png'}]}");
}

// Whether `item` lies wholly inside the shown part of the scrolling page around it (true outside one).
bool isInItsPage(const QQuickItem *item) {
    for (const QQuickItem *page = item->parentItem(); page; page = page->parentItem()) {
        if (!page->inherits("QQuickFlickable")) continue;
        const QRectF shown = item->mapRectToItem(page, QRectF(0, 0, item->width(), item->height()));
        return shown.top() >= -0.5 && shown.bottom() <= page->height() + 0.5;
    }
    return true;
}

} // namespace

class RootViewTest : public QObject {
    Q_OBJECT

private slots:
    // Sends 50 warnings through the engine's warnings signal. errorText joins the kept warnings
    // with newlines, and only the last RootView::keptWarnings of them stay, the newest being
    // "warning 49".
    void onlyTheLatestWarningsAreKept() {
        RootView view;
        for (int i = 0; i < 50; ++i) {
            QQmlError warning;
            warning.setDescription(QStringLiteral("warning %1").arg(i));
            emit view.engine().warnings({warning});
        }
        const QStringList kept = view.errorText().split(QLatin1Char(10));
        QCOMPARE(kept.size(), RootView::keptWarnings);
        QVERIFY(kept.last().endsWith("warning 49"));
    }

    // Checks the window's title, its 400 by 720 size and its 360 by 640 minimum. After replaceAll
    // a single route is left, so the back button is not available, yet it still takes its 80-pixel
    // width.
    void startsOnTheFirstRouteWithAnEmptyBackButton() {
        // The first screen checks a stored sign-in and waits on a clock that stands still: it stays.
        AppFixture app(AppFixture::SignedIn);
        UiHarness ui;
        QVERIFY(ui.start());
        QCOMPARE(ui.window()->title(), "Ostrel");
        QCOMPARE(ui.window()->size(), QSize(400, 720));
        QCOMPARE(ui.window()->minimumSize(), QSize(360, 640));
        QVERIFY(ui.waitForRoute("/"));
        QCOMPARE(navigator().routeNames(), QStringList{"/"});
        navigator().replaceAll("/settings");
        QVERIFY(ui.waitForRoute("/settings"));
        QQuickItem *back = ui.find(names::shell::backButton);
        QVERIFY(back);
        QCOMPARE(back->width(), 80.0);
        QVERIFY(!back->property("available").toBool());
    }

    // The back button pops the screen on top: its page and state go, the work the state had running stops,
    // and the one who pushed the route hears that it ended without a result.
    void backButtonEndsTheScreenItsWorkAndDeliversTheResult() {
        // The fake API serves one plan, one card method, an upgrade that returns a payment
        // address, and an order that stays Pending. The recording opener keeps the opened address
        // instead of opening it.
        AppFixture app;
        app.signIn(AppFixture::account());
        app.api.on("GET", "/payment/plans", HttpResponse::json(onePlan()));
        app.api.on("GET", "/payment/methods", HttpResponse::json(oneMethod()));
        app.api.on("POST", "/upgrade",
                   HttpResponse::json(js("{'success': true, 'data': {'paymentUrl': "
                                         "'https://pay.example.org/o-1', 'orderUid': 'o-1'}}")));
        app.api.on("POST", "/payment/order",
                   HttpResponse::json(js("{'success': true, 'data': {'uid': 'o-1', 'status': 'Pending'}}")));
        RecordingUrlOpener browser;
        UiHarness ui;
        QVERIFY(ui.start());
        navigator().replaceAll("/settings");
        QVERIFY(ui.waitForRoute("/settings"));

        auto pushed = startTask(navigator().pushNamed("/purchase"));
        QVERIFY(ui.waitForRoute("/purchase"));
        // A QPointer reads null once the state object is deleted, which lets the test see that the
        // page's state went away after the back press.
        QPointer<QObject> state =
            ui.find(names::shell::page("/purchase"))->findChild<QObject *>("purchaseScreenState");
        QVERIFY(state);
        // The pay button's text starts with "Pay now" only once the plans and methods have loaded,
        // so the click waits for that.
        QVERIFY(
            ui.waitUntil([&] { return state->property("payButtonText").toString().startsWith("Pay now"); }));
        QVERIFY(ui.click(names::purchase::payButton));
        QVERIFY(ui.waitUntil([&] { return !browser.opened.isEmpty(); }));
        // The order watch asks every 10 s while the screen is open.
        app.advance(10s);
        QCOMPARE(app.api.requestsTo("/payment/order").size(), 1);

        QVERIFY(ui.find(names::shell::backButton)->property("available").toBool());
        QVERIFY(ui.click(names::shell::backButton));
        QVERIFY(ui.waitForRoute("/settings"));
        QVERIFY(waitUntilFinished(pushed));
        QVERIFY(!pushed->value->isValid());
        QVERIFY(ui.waitUntil([&] { return state.isNull(); }));
        // Sixty more seconds bring no new poll, because the watch ended with its state.
        app.advance(60s);
        QCOMPARE(app.api.requestsTo("/payment/order").size(), 1);
    }

    // Five route changes are issued without waiting between them, and only the last one is
    // awaited. A depth of 1 shows that the view ended on "/login" with no leftover pages.
    void quickSuccessionOfRouteChangesEndsInStep() {
        AppFixture app(AppFixture::SignedIn);
        UiHarness ui;
        QVERIFY(ui.start());
        navigator().push("/main");
        navigator().push("/settings");
        navigator().push("/dns");
        navigator().pop();
        navigator().replaceAll("/login");
        QVERIFY(ui.waitForRoute("/login"));
        const QQuickItem *stack = ui.find(names::shell::routeStack);
        QCOMPARE(stack->property("depth").toInt(), 1);
    }

    // The settings and DNS pages are taller than the window: Tab never walks off the shown part.
    void tabKeepsTheFocusInViewOnTallPages() {
        // Each tall page gets 30 Tab presses, and every focused item must lie within its scrolling
        // page. More than 6 distinct items shows that Tab really moves through the page rather
        // than staying put.
        AppFixture app;
        app.signIn(AppFixture::account());
        UiHarness ui;
        QVERIFY(ui.start());
        for (const char *route : {"/settings", "/dns"}) {
            navigator().replaceAll("/main");
            navigator().push(route);
            QVERIFY(ui.waitForRoute(route));
            QSet<const QQuickItem *> reached;
            for (int press = 0; press < 30; ++press) {
                QTest::keyClick(ui.window(), Qt::Key_Tab);
                const QQuickItem *focused = ui.window()->activeFocusItem();
                QVERIFY(focused);
                reached << focused;
                QVERIFY2(isInItsPage(focused), qPrintable(QString(route) + ": " + focused->objectName()));
            }
            QVERIFY(reached.size() > 6);
        }
    }

    // A screen that finishes under a route the tray pushed over it leaves only its own page.
    void routeRemovedBelowTheTopTakesOnlyItsPage() {
        // remove takes the route below the top. Only the "/dns" page goes, the depth drops to 2
        // with "/language" still shown, and a pop then returns to "/settings".
        AppFixture app(AppFixture::SignedIn);
        UiHarness ui;
        QVERIFY(ui.start());
        navigator().replaceAll("/settings");
        navigator().push("/dns");
        QVERIFY(ui.waitForRoute("/dns"));
        Route *dns = navigator().currentRoute();
        navigator().push("/language");
        QVERIFY(ui.waitForRoute("/language"));

        QVERIFY(navigator().remove(dns));
        QVERIFY(ui.waitUntil([&] { return !ui.find(names::shell::page("/dns")); }));
        QCOMPARE(ui.find(names::shell::routeStack)->property("depth").toInt(), 2);
        QVERIFY(ui.waitForRoute("/language"));
        navigator().pop();
        QVERIFY(ui.waitForRoute("/settings"));
    }

    // A text from the service is drawn as it stands: markup in it would make the client fetch addresses.
    void serviceTextsAreDrawnAsPlainText() {
        // Both the dialog's text and its title use the PlainText format, and the text reads back
        // exactly as passed, markup characters included.
        AppFixture app(AppFixture::SignedIn);
        UiHarness ui;
        QVERIFY(ui.start());
        const QString markup = QStringLiteral("<img src='http://127.0.0.1:9/beacon.png'><b>Wrong</b>");
        auto error = startTask(showErrorDialog(markup));
        QVERIFY(ui.waitForDialog());
        QCOMPARE(ui.text(names::shell::dialogText), markup);
        QCOMPARE(ui.find(names::shell::dialogText)->property("textFormat").toInt(), int(Qt::PlainText));
        QCOMPARE(ui.find(names::shell::dialogTitle)->property("textFormat").toInt(), int(Qt::PlainText));
        QVERIFY(ui.click(names::shell::dialogButton(0)));
        QVERIFY(waitUntilFinished(error));
    }

    // With no arguments, the error dialog shows "Error" and "Unexpected error". The choice dialog
    // closes on a click at (8, 8), outside the dialog, and reports false.
    void dialogClosesByButtonOrByATapOutside() {
        AppFixture app(AppFixture::SignedIn);
        UiHarness ui;
        QVERIFY(ui.start());
        auto error = startTask(showErrorDialog());
        QVERIFY(ui.waitForDialog());
        QCOMPARE(ui.text(names::shell::dialogTitle), "Error");
        QCOMPARE(ui.text(names::shell::dialogText), "Unexpected error");
        QVERIFY(ui.click(names::shell::dialogButton(0)));
        QVERIFY(waitUntilFinished(error));
        QVERIFY(ui.waitForNoDialog());

        auto choice = startTask(showChoiceDialog("Error", "Install?", "Install service", "Continue"));
        QVERIFY(ui.waitForDialog());
        QCOMPARE(ui.text(names::shell::dialogButton(1)), "Continue");
        ui.clickAt(QPointF(8, 8));
        QVERIFY(waitUntilFinished(choice));
        QVERIFY(!(*choice->value));
        QVERIFY(ui.waitForNoDialog());
    }
};

OSTREL_TEST_MAIN(RootViewTest)
#include "tst_root_view.moc"
