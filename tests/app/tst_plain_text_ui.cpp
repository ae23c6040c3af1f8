// Every route in the real window, fed texts from the service and from other users that carry markup: no
// text item may read them as rich text (an <img src> would be fetched, a link drawn). A text item that
// draws the app's own markup says so with `property bool ownRichText: true`.

#include "app/app.h"
#include "app/app_settings.h"
#include "app/navigator.h"
#include "app/route_table.h"
#include "support/app_fixture.h"
#include "support/task_outcome.h"
#include "support/test_main.h"
#include "support/ui_harness.h"

#include <QQuickItem>
#include <nlohmann/json.hpp>

using namespace ostrel;
using namespace ostrel::test;
using Json = nlohmann::ordered_json;

namespace {

// The markup's picture points at this path on the fake API. The API answers it with 404, and the
// test ends by requiring that no request reached it.
const QString picturePath = QStringLiteral("/markup.png");

// Wraps data in the {"success": true, "data": ...} envelope and serves it as a JSON reply.
HttpResponse dataReply(const Json &data) {
    const Json envelope = {{"success", true}, {"data", data}};
    return HttpResponse::json(QByteArray::fromStdString(envelope.dump()));
}

struct TextsSeen {
    // The text items that would read markup, as "objectName: text".
    QStringList rich;
    // Some text item shows the service's markup (as the words it is).
    bool markupShown = false;
};

// Text and TextEdit items (selectable texts); their text format read as the property QML sets.
void collectTexts(const QQuickItem *item, TextsSeen &seen) {
    // Matches items by class name. textFormat is read as an int and cast to Qt::TextFormat, and
    // any format other than PlainText counts as rich. An item without the ownRichText property
    // reads false, so it is reported.
    if (item->inherits("QQuickText") || item->inherits("QQuickTextEdit")) {
        const QString text = item->property("text").toString();
        const auto format = Qt::TextFormat(item->property("textFormat").toInt());
        if (format != Qt::PlainText && !item->property("ownRichText").toBool())
            seen.rich << item->objectName() + ": " + text;
        // A hit here means the markup reached the item as literal characters, which shows that the
        // screen did display the hostile text.
        seen.markupShown = seen.markupShown || text.contains(QLatin1String("<img src="));
    }
    // Depth-first through childItems, so every item under the starting item is checked.
    for (const QQuickItem *child : item->childItems())
        collectTexts(child, seen);
}

} // namespace

class PlainTextUiTest : public QObject {
    Q_OBJECT

    std::unique_ptr<AppFixture> app;
    // Built in init from the fake API's address for picturePath, so any fetch of the picture would
    // show up in requestsTo.
    QString markup;

    std::string hostile(const char *words) const { return (markup + QString::fromUtf8(words)).toStdString(); }

    // Seeds markup into the texts the screens show: the account fields, the node name, the main
    // screen footer, announcements, plans, payment methods, the affiliate balance text, payouts,
    // commissions and invitees.
    void offerHostileContent() {
        Account account = AppFixture::account(AccountType::PRO);
        account.username = markup + "user";
        account.email = markup + "user@example.org";
        account.referralCode = markup + "CODE";
        app->signIn(account);
        const VpnNode node = AppFixture::node("us-1", markup + "United States", "US");
        App().selectNode(node);
        app->api.on("GET", "/nodes/list", HttpResponse::json(AppFixture::nodeListReply({node})));
        awaitTask(
            App().appSettings->saveMainScreenText(MainScreenText{markup + "footer", "https://example.org"}));
        app->api.on("GET", picturePath, HttpResponse::text("", 404));
        app->api.on("POST", "/content/announcements",
                    dataReply(Json::array({{{"date", "2021-03-05T10:00:00"}, {"text", hostile("news")}}})));
        app->api.on("GET", "/payment/plans",
                    dataReply(Json::array({{{"uid", "p1"},
                                            {"name", hostile("plan")},
                                            {"total_price", 12.99},
                                            {"price_per_day", 0.43}}})));
        app->api.on(
            "GET", "/payment/methods",
            dataReply(Json::array(
                {{{"uid", "m1"}, {"provider", "sandbox"}, {"idname", "card"}, {"name", hostile("card")}}})));
        app->api.on("POST", "/affiliates/balance",
                    dataReply({{"balance", 25}, {"screenData", {{"Text", hostile("program")}}}}));
        app->api.on("POST", "/affiliates/payouts",
                    dataReply({{"items", Json::array({{{"number", hostile("1")},
                                                       {"bank", hostile("bank")},
                                                       {"payee", hostile("payee")},
                                                       {"account", hostile("account")},
                                                       {"amount", 20},
                                                       {"status", "Pending"},
                                                       {"created_date", 1614954000000}}})}}));
        // Fields that commissions and invitees share. Each copy then adds the name field its own
        // list shows.
        const Json person = {{"level", 1}, {"ratio", 0.2}, {"amount", 5}, {"created_date", 1614954000000}};
        Json commission = person;
        commission["invitee_username"] = hostile("invitee");
        Json invitee = person;
        invitee["username"] = hostile("agent");
        app->api.on("POST", "/affiliates/commissions",
                    dataReply({{"items", Json::array({commission})}, {"totalCount", 1}}));
        app->api.on("POST", "/affiliates/invitees",
                    dataReply({{"items", Json::array({invitee})}, {"totalCount", 1}}));
    }

private slots:
    // A fresh fixture for each test function, signed in and loaded with the markup texts before
    // any screen is built.
    void init() {
        app = std::make_unique<AppFixture>();
        QVERIFY(app->isStarted());
        markup =
            "<img src=\"" + app->api.url(picturePath).toString() + "\"><b>bold</b><a href=\"x\">link</a>";
        offerHostileContent();
    }

    void cleanup() { app.reset(); }

    // Visits every route in the table. Each one starts from a stack reset to "/main", then the
    // test waits for the route, lets the app settle and allows 50 ms for QML to lay out the screen
    // before the item tree is walked.
    void everyRouteDrawsTextsPlain() {
        UiHarness ui;
        QVERIFY(ui.start());
        QStringList routesWithMarkup;
        for (const RouteEntry &entry : RouteTable::entries()) {
            navigator().replaceAll("/main");
            // "/main" is already shown by replaceAll, so only the other routes are pushed on top
            // of it.
            if (entry.name != "/main") navigator().push(entry.name);
            QVERIFY2(ui.waitForRoute(entry.name), qPrintable(entry.name));
            QVERIFY(app->settle());
            QTest::qWait(50);
            TextsSeen seen;
            collectTexts(ui.window()->contentItem(), seen);
            // The failure message names the route and each offending item with its text.
            QVERIFY2(seen.rich.isEmpty(), qPrintable(entry.name + ": " + seen.rich.join(", ")));
            if (seen.markupShown) routesWithMarkup << entry.name;
        }
        // The hostile texts did reach the screens that show them, and no picture they name was fetched.
        for (const char *route :
             {"/main", "/nodes", "/purchase", "/account", "/annonuncement", "/affiliate",
              "/affiliate/payout_history", "/affiliate/commission_history", "/affiliate/agent_details"})
            QVERIFY2(routesWithMarkup.contains(route), route);
        // An empty request list shows that no item loaded the <img> in the markup.
        QVERIFY(app->api.requestsTo(picturePath).isEmpty());
    }
};

OSTREL_TEST_MAIN(PlainTextUiTest)
#include "tst_plain_text_ui.moc"
