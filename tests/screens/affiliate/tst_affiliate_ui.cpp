// The affiliate screens in the real window: the history list's desktop habits (F5, Ctrl+R, the app
// bar's refresh button, a pull with the mouse, the app bar tinted while scrolled) and the
// payout form's focus on its first blank field.

#include "app/navigator.h"
#include "support/app_fixture.h"
#include "support/json_text.h"
#include "support/object_names.h"
#include "support/test_main.h"
#include "support/ui_harness.h"

#include <nlohmann/json.hpp>

using namespace ostrel;
using namespace ostrel::test;

namespace {

// The endpoint the commission history loads from. Each refresh adds one recorded request here.
const QString commissionsPath = QStringLiteral("/affiliates/commissions");

// `count` commissions with their total.
HttpResponse commissionsReply(int count) {
    // Builds `count` items that differ only in username (user0, user1, and so on), with totalCount
    // equal to `count`. `ordered_json` keeps the keys in insertion order when dumped.
    nlohmann::ordered_json items = nlohmann::ordered_json::array();
    for (int i = 0; i < count; ++i)
        items.push_back({{"invitee_username", "user" + std::to_string(i)},
                         {"level", 1},
                         {"ratio", 0.2},
                         {"amount", 10},
                         {"created_date", 1700000000000},
                         {"status", "Pending"}});
    const nlohmann::ordered_json envelope = {{"success", true},
                                             {"data", {{"items", items}, {"totalCount", count}}}};
    return HttpResponse::json(QByteArray::fromStdString(envelope.dump()));
}

} // namespace

// Drives the real window through `UiHarness`, on top of the same fake-API fixture that the screen
// tests use.
class AffiliateUiTest : public QObject {
    Q_OBJECT

    std::unique_ptr<AppFixture> app;
    std::unique_ptr<UiHarness> ui;

    // The number of commission requests recorded so far, converted to `int` for comparison.
    int commissionRequests() const { return int(app->api.requestsTo(commissionsPath).size()); }

    // Waits until the count reaches exactly `count` and then until the refresh indicator hides, so
    // the next step starts only after the refresh has finished. Returns false if either wait gives
    // up.
    bool waitForRequests(int count) const {
        return ui->waitUntil([&] { return commissionRequests() == count; }) &&
               ui->waitUntil([&] { return !ui->find(names::history::refreshIndicator)->isVisible(); });
    }

private slots:
    void init() {
        app = std::make_unique<AppFixture>();
        QVERIFY(app->isStarted());
        app->signIn(AppFixture::account(AccountType::PRO));
        ui = std::make_unique<UiHarness>();
        QVERIFY(ui->start());
    }

    // Torn down in reverse order of creation: the window goes first, then the fixture it uses.
    void cleanup() {
        ui.reset();
        app.reset();
    }

    void historyRefreshesByKeyButtonAndPullAndTintsItsBarWhenScrolled() {
        app->api.on("POST", commissionsPath, commissionsReply(12));
        navigator().replaceAll("/affiliate");
        navigator().push("/affiliate/commission_history");
        QVERIFY(ui->waitForRoute("/affiliate/commission_history"));
        QVERIFY(ui->waitUntil(
            [&] { return ui->text(names::history::headerTotal) == "Total commissions count: 12"; }));
        // The initial load counts as request 1. F5, Ctrl+R and the refresh button each add exactly
        // one more.
        QVERIFY(waitForRequests(1));

        QTest::keyClick(ui->window(), Qt::Key_F5);
        QVERIFY(waitForRequests(2));
        QTest::keyClick(ui->window(), Qt::Key_R, Qt::ControlModifier);
        QVERIFY(waitForRequests(3));
        QVERIFY(ui->click(names::history::refreshButton));
        QVERIFY(waitForRequests(4));

        // Pulled down with the mouse and let go.
        const QPoint start(200, 200);
        // Presses at (200, 200) and drags straight down 240 px in 20 px steps, which is 13 moves
        // at y = 200, 220, …, 440. Each move has a 10 ms delay before releasing at the bottom.
        QTest::mousePress(ui->window(), Qt::LeftButton, Qt::NoModifier, start);
        for (int y = start.y(); y <= start.y() + 240; y += 20)
            QTest::mouseMove(ui->window(), QPoint(start.x(), y), 10);
        QTest::mouseRelease(ui->window(), Qt::LeftButton, Qt::NoModifier, QPoint(start.x(), start.y() + 240),
                            10);
        QVERIFY(waitForRequests(5));

        // Scrolled away from its top (the list view's own wheel and drag), the app bar is tinted; back at
        // the top it is transparent again.
        QQuickItem *view = ui->find(names::history::listView);
        QQuickItem *bar = ui->find(names::history::appBar);
        // At the top of the list, the bar's colour has alpha 0.
        QCOMPARE(bar->property("color").value<QColor>().alpha(), 0);
        const qreal top = view->property("contentY").toReal();
        // Sets contentY directly to 300 px below the top. The tint must follow the scroll
        // position, however it was reached.
        view->setProperty("contentY", top + 300);
        QVERIFY(ui->waitUntil([&] { return bar->property("color").value<QColor>().alpha() > 0; }));
        view->setProperty("contentY", top);
        QVERIFY(ui->waitUntil([&] { return bar->property("color").value<QColor>().alpha() == 0; }));
        // Scrolling sends no request, so the count is still the five from the refreshes.
        QCOMPARE(commissionRequests(), 5);
    }

    void failedRefreshSaysSoAndItsTryAgainRefreshes() {
        app->api.on("POST", commissionsPath, HttpResponse::json(failureReply("Down", "Later")));
        navigator().replaceAll("/affiliate");
        navigator().push("/affiliate/commission_history");
        QVERIFY(ui->waitForRoute("/affiliate/commission_history"));
        // The first load fails, so the refresh failure becomes visible.
        QVERIFY(ui->waitUntil([&] { return ui->find(names::history::refreshFailure)->isVisible(); }));

        app->api.on("POST", commissionsPath, commissionsReply(2));
        // The retry button's object name is the failure item's name with "Retry" appended.
        QVERIFY(ui->click(names::history::refreshFailure + "Retry"));
        QVERIFY(ui->waitUntil(
            [&] { return ui->text(names::history::headerTotal) == "Total commissions count: 2"; }));
        QVERIFY(!ui->find(names::history::refreshFailure)->isVisible());
        // Two requests in total: the failed load and the retry.
        QCOMPARE(commissionRequests(), 2);
    }

    void refusedBalanceSaysSoOnTheHubAndLoadsOnTryAgain() {
        app->api.on("POST", "/affiliates/balance", HttpResponse::json(failureReply("Down", "Later")));
        navigator().replaceAll("/affiliate");
        QVERIFY(ui->waitForRoute("/affiliate"));
        // On a refused balance, the failure shows and the balance text is hidden.
        QVERIFY(ui->waitUntil([&] { return ui->find(names::affiliate::balanceFailure)->isVisible(); }));
        QVERIFY(!ui->find(names::affiliate::balanceText)->isVisible());

        app->api.on("POST", "/affiliates/balance",
                    HttpResponse::json(js("{'success': true, 'data': {'balance': 7.5}}")));
        QVERIFY(ui->click(names::affiliate::balanceRetry));
        // 7.5 is shown as $7.50.
        QVERIFY(ui->waitUntil([&] { return ui->text(names::affiliate::balanceText) == "$7.50"; }));
        QVERIFY(!ui->find(names::affiliate::balanceFailure)->isVisible());
    }

    // The kit's fields: the first one focused, Enter goes on to the first blank field (and would send),
    // Esc in a field keeps the form, and Esc while the request runs does not leave the page.
    void payoutFormWorksFromTheKeyboard() {
        // A balance of 30 enables Confirm. The 800 ms delay on the payout reply keeps the request
        // running while Escape is pressed.
        app->api.on("POST", "/affiliates/balance",
                    HttpResponse::json(js("{'success': true, 'data': {'balance': 30}}")));
        app->api.on("POST", "/affiliates/requestpayout",
                    HttpResponse::json(js("{'success': true}")).after(std::chrono::milliseconds(800)));
        navigator().replaceAll("/affiliate");
        navigator().push("/affiliate/balance");
        navigator().push("/affiliate/payout");
        QVERIFY(ui->waitForRoute("/affiliate/payout"));
        QVERIFY(ui->waitUntil([&] { return ui->text(names::affiliate::payoutAmount) == "$30.00"; }));
        // On arrival, the bank field already has focus.
        QVERIFY(ui->find(names::affiliate::payoutBankField)->hasActiveFocus());
        QVERIFY(ui->type(names::affiliate::payoutBankField, "Bank"));
        // Return with payee still blank moves focus to payee and sends nothing.
        QTest::keyClick(ui->window(), Qt::Key_Return);
        QVERIFY(
            ui->waitUntil([&] { return ui->find(names::affiliate::payoutPayeeField)->hasActiveFocus(); }));
        QVERIFY(app->api.requestsTo("/affiliates/requestpayout").isEmpty());

        // The 300 ms wait gives any navigation caused by Escape time to happen before the route is
        // checked.
        QTest::keyClick(ui->window(), Qt::Key_Escape);
        QTest::qWait(300);
        QCOMPARE(navigator().currentRouteName(), "/affiliate/payout");
        QCOMPARE(ui->text(names::affiliate::payoutBankField), "Bank");

        QVERIFY(ui->type(names::affiliate::payoutPayeeField, "Ann"));
        QVERIFY(ui->type(names::affiliate::payoutAccountField, "DE89"));
        // With all three fields filled, Return sends the request.
        QTest::keyClick(ui->window(), Qt::Key_Return);
        QVERIFY(ui->waitUntil([&] { return app->api.requestsTo("/affiliates/requestpayout").size() == 1; }));
        // Escape pressed twice during the request leaves the page in place.
        QTest::keyClick(ui->window(), Qt::Key_Escape);
        QTest::keyClick(ui->window(), Qt::Key_Escape);
        QCOMPARE(navigator().currentRouteName(), "/affiliate/payout");
        QVERIFY(ui->waitForDialog());
        QCOMPARE(ui->text(names::shell::dialogText), "Payout is successfully created.");
        // Dismissing the success dialog leads back to the hub.
        QVERIFY(ui->click(names::shell::dialogButton(0)));
        QVERIFY(ui->waitForRoute("/affiliate"));
    }
};

OSTREL_TEST_MAIN(AffiliateUiTest)
#include "tst_affiliate_ui.moc"
