// The three affiliate history lists: one request at opening, the entries (blank, empty, header, cards),
// the card texts, and each list's own rule for applying an answer and ending the refresh.

#include "app/app.h"
#include "app/navigator.h"
#include "screens/affiliate/affiliate_agent_details_screen.h"
#include "screens/affiliate/affiliate_commission_history_screen.h"
#include "screens/affiliate/affiliate_payout_history_screen.h"
#include "support/app_fixture.h"
#include "support/test_main.h"

#include <nlohmann/json.hpp>

using namespace ostrel;
using namespace ostrel::test;
using namespace std::chrono_literals;

using Outcome = AffiliateHistoryState::RefreshOutcome;
using Json = nlohmann::ordered_json;

namespace {

// 2023-11-14 22:13:20 UTC (the tests run in UTC): "2023-11-14 10:13" with the 12-hour hour.
constexpr qint64 created = 1700000000000;

// Every reply here is a success envelope with the list payload under "data".
HttpResponse dataReply(const Json &data) {
    const Json envelope = {{"success", true}, {"data", data}};
    return HttpResponse::json(QByteArray::fromStdString(envelope.dump()));
}

// totalCount is written only when one is given. Without it, the agents list counts the items it
// received.
HttpResponse listReply(const Json &items, std::optional<qint64> totalCount = std::nullopt) {
    Json data = {{"items", items}};
    if (totalCount) data["totalCount"] = *totalCount;
    return dataReply(data);
}

// Payouts differ only in number, status and amount. All share the same bank, payee, account and
// creation time, so the card texts can be checked against fixed values.
Json payout(const char *number, const char *status, const Json &amount) {
    return {{"number", number}, {"bank", "First Bank"}, {"payee", "Ann Lee"}, {"account", "DE01"},
            {"comment", "c"},   {"amount", amount},     {"status", status},   {"created_date", created}};
}

// A null name (passed as nullptr) becomes JSON null, which the cards show as "Anonymous user".
Json commission(const Json &name, qint64 level, double ratio, const Json &amount) {
    return {{"invitee_username", name}, {"level", level},          {"ratio", ratio},
            {"amount", amount},         {"created_date", created}, {"status", "Pending"}};
}

Json invitee(const Json &name, qint64 level, double ratio) {
    return {{"username", name}, {"level", level}, {"ratio", ratio}, {"created_date", created}};
}

// One history list: the route of its screen, the path it posts to, and a factory for its state.
struct ListCase {
    QString route;
    QString path;
    std::function<std::unique_ptr<AffiliateHistoryState>()> make;
};

// The table is built once, on first use. Its order is the order of the data rows that iterate it.
const QList<ListCase> &lists() {
    static const QList<ListCase> all{
        {"/affiliate/payout_history", "/affiliates/payouts",
         [] { return std::make_unique<AffiliatePayoutHistoryScreenState>(); }},
        {"/affiliate/commission_history", "/affiliates/commissions",
         [] { return std::make_unique<AffiliateCommissionHistoryScreenState>(); }},
        {"/affiliate/agent_details", "/affiliates/invitees",
         [] { return std::make_unique<AffiliateAgentDetailsScreenState>(); }},
    };
    return all;
}

const ListCase &listAt(const QString &route) {
    for (const ListCase &list : lists())
        if (list.route == route) return list;
    // A route missing from the table ends the run rather than returning a wrong list.
    qFatal("no such list");
}

// The list of `route` over the hub, its first frame drawn.
std::unique_ptr<AffiliateHistoryState> openList(const QString &route) {
    navigator().replaceAll("/affiliate");
    navigator().push(route);
    auto state = listAt(route).make();
    state->attachRoute(navigator().currentRoute());
    state->firstFrameDrawn();
    return state;
}

// Returns false if the refresh is still running after 3000 ms, so the QVERIFY around it fails
// instead of hanging.
bool waitForRefresh(const AffiliateHistoryState &list) {
    return QTest::qWaitFor([&] { return !list.isRefreshing(); }, 3000);
}

// Reads each row's "kind" role, which is enough to see which entries (blank, empty, header,
// record) a list holds and in what order.
QStringList kinds(AffiliateHistoryState &list) {
    QStringList kinds;
    for (int row = 0; row < list.entries()->rowCount(); ++row)
        kinds << list.entries()->value(row, "kind").toString();
    return kinds;
}

// The roles of the entry at `row`, as its delegate reads them.
QVariantMap card(AffiliateHistoryState &list, int row) {
    // Every role name the model declares is copied into the map, so a role a row does not fill
    // comes back as an empty value.
    QVariantMap card;
    for (const QByteArray &role : list.entries()->roleNames())
        card.insert(QString::fromLatin1(role), list.entries()->value(row, QString::fromLatin1(role)));
    return card;
}

} // namespace

// init and cleanup give each test a new fixture, signed in with a PRO account against a fresh fake
// service; nothing carries over between tests.
class AffiliateHistoryTest : public QObject {
    Q_OBJECT

    std::unique_ptr<AppFixture> app;

private slots:
    void init() {
        app = std::make_unique<AppFixture>();
        QVERIFY(app->isStarted());
        app->signIn(AppFixture::account(AccountType::PRO));
    }

    void cleanup() { app.reset(); }

    void eachListAsksOnceWhenOpenedAndIsBlankUntilTheAnswer_data() {
        QTest::addColumn<QString>("route");
        for (const ListCase &list : lists())
            QTest::newRow(qPrintable(list.route)) << list.route;
    }

    void eachListAsksOnceWhenOpenedAndIsBlankUntilTheAnswer() {
        QFETCH(QString, route);
        const QString path = listAt(route).path;
        // An empty list with a total of 0 is held back for 100 ms, which keeps the refresh running
        // long enough to be seen and joined.
        app->api.on("POST", path, listReply(Json::array(), 0).after(100ms));
        navigator().replaceAll("/affiliate");
        navigator().push(route);
        auto list = listAt(route).make();
        list->attachRoute(navigator().currentRoute());
        // Before the first frame and before any answer, the list holds only the blank entry.
        QCOMPARE(kinds(*list), QStringList{"blank"});
        QVERIFY(app->settle());
        QVERIFY(app->api.requests().isEmpty()); // not before the first frame
        list->firstFrameDrawn();
        QVERIFY(list->isRefreshing());
        // A pull while the first refresh is running does not send a second request: exactly one is
        // counted below.
        list->refresh(); // a pull while the refresh runs joins it
        QVERIFY(waitForRefresh(*list));
        QCOMPARE(list->lastOutcome(), Outcome::Completed);
        QVERIFY(app->settle());
        const QList<HttpRequest> sent = app->api.requestsTo(path);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent[0].header("Authorization"), "Bearer access-1");
        // The list request sends an empty JSON object as its body.
        QCOMPARE(sent[0].body, "{}");
        // An empty answer: only the "empty" card, without a header.
        QCOMPARE(kinds(*list), QStringList{"empty"});

        list->refresh(); // pulled again
        QVERIFY(waitForRefresh(*list));
        QCOMPARE(app->api.requestsTo(path).size(), 2);
    }

    void commissionsShowTheTotalAndOneCardEach() {
        // Levels 1 and 4 read as "1st" and "4th". Ratios 0.2 and 0.05 read as "20%" and "5%".
        // Amounts print without trailing zeros, so 10 is "$10" and 2.5 is "$2.5". The reply's
        // total, 57, goes into the header rather than the count of 3 items.
        app->api.on("POST", "/affiliates/commissions",
                    listReply(Json::array({commission("ann", 1, 0.2, 10), commission("bob", 4, 0.05, 2.5),
                                           commission(nullptr, 5000000000, 0.1, 1.25)}),
                              57));
        auto list = openList("/affiliate/commission_history");
        QVERIFY(waitForRefresh(*list));
        QCOMPARE(list->lastOutcome(), Outcome::Completed);
        QCOMPARE(kinds(*list), (QStringList{"header", "record", "record", "record"}));
        QCOMPARE(list->headerTotal(), "Total commissions count: 57");
        QCOMPARE(list->headerTitle(), "Last received commissions:");
        QCOMPARE(card(*list, 0).value("name"), QString()); // the header entry has no record
        const QVariantMap first = card(*list, 1), second = card(*list, 2), third = card(*list, 3);
        QCOMPARE(first.value("name"), "ann");
        QCOMPARE(first.value("date"), "2023-11-14 10:13");
        QCOMPARE(first.value("source"), "1st");
        QCOMPARE(first.value("ratio"), "20%");
        QCOMPARE(first.value("amount"), "$10");
        QCOMPARE(first.value("statusText"), "Pending");
        QCOMPARE(second.value("source"), "4th");
        QCOMPARE(second.value("ratio"), "5%");
        QCOMPARE(second.value("amount"), "$2.5");
        QCOMPARE(third.value("name"), "Anonymous user");
        QCOMPARE(third.value("source"), "5000000000th"); // beyond an int: the whole number
        QCOMPARE(third.value("amount"), "$1.25");
    }

    void payoutsShowTheirStatusUnknownIncluded() {
        // No totalCount is sent, and the payout list has no header to put one in.
        app->api.on("POST", "/affiliates/payouts",
                    listReply(Json::array({payout("7", "Pending", 45), payout("6", "Completed", 20.5),
                                           payout("5", "OnHold", 30)})));
        auto list = openList("/affiliate/payout_history");
        QVERIFY(waitForRefresh(*list));
        QCOMPARE(kinds(*list), (QStringList{"record", "record", "record"})); // no header on this list
        const QVariantMap pending = card(*list, 0);
        QCOMPARE(pending.value("title"), "No.7");
        QCOMPARE(pending.value("time"), "2023-11-14 10:13");
        QCOMPARE(pending.value("account"), "DE01");
        QCOMPARE(pending.value("bank"), "First Bank");
        QCOMPARE(pending.value("payee"), "Ann Lee");
        QCOMPARE(pending.value("amount"), "$45");
        QCOMPARE(pending.value("statusText"), "Pending");
        // Pending has no colour of its own. Completed reads "Payed Out" in green, and a status the
        // list does not know, such as OnHold, reads "Unknown" with no colour.
        QCOMPARE(pending.value("statusColor"), QString()); // the default text colour
        QCOMPARE(card(*list, 1).value("statusText"), "Payed Out");
        QCOMPARE(card(*list, 1).value("statusColor"), "#4caf50");
        QCOMPARE(card(*list, 1).value("amount"), "$20.5");
        QCOMPARE(card(*list, 2).value("statusText"), "Unknown");
        QCOMPARE(card(*list, 2).value("statusColor"), QString());
    }

    void agentsShowTheTotalAndTheirSource() {
        app->api.on("POST", "/affiliates/invitees",
                    listReply(Json::array(
                        {invitee("ann", 1, 0.2), invitee(nullptr, 3, 0.05)}))); // no total: the count
        auto list = openList("/affiliate/agent_details");
        QVERIFY(waitForRefresh(*list));
        QCOMPARE(kinds(*list), (QStringList{"header", "record", "record"}));
        // With no totalCount in the reply, the header counts the 2 items received.
        QCOMPARE(list->headerTotal(), "Total agents count: 2");
        QCOMPARE(list->headerTitle(), "Last joined agents:");
        QCOMPARE(card(*list, 1).value("name"), "ann");
        QCOMPARE(card(*list, 1).value("date"), "2023-11-14 10:13");
        // The source joins the level's ordinal and the ratio as a percentage: level 1 at 0.2 gives
        // "1st 20%", level 3 at 0.05 gives "3rd 5%".
        QCOMPARE(card(*list, 1).value("source"), "1st 20%");
        QCOMPARE(card(*list, 2).value("name"), "Anonymous user");
        QCOMPARE(card(*list, 2).value("source"), "3rd 5%");
    }

    // After a first list, a refresh that gets no answer or is refused: what each list keeps and how the
    // refresh ends.
    void aFailedRefreshFollowsTheListsRule_data() {
        // The payout list is the only one that behaves differently. With no answer it drops back
        // to blank and still reports Completed; when refused it keeps its record and reports
        // Failed. The other two lists keep their header and record and report Failed in both
        // cases.
        QTest::addColumn<QString>("route");
        QTest::addColumn<HttpResponse>("second");
        QTest::addColumn<QStringList>("kindsAfter");
        QTest::addColumn<Outcome>("outcome");
        const HttpResponse refused = HttpResponse::json(failureReply("Denied", "Not now"));
        QTest::newRow("payouts, no answer: blank")
            << "/affiliate/payout_history" << unreachable() << QStringList{"blank"} << Outcome::Completed;
        QTest::newRow("payouts, refused: kept")
            << "/affiliate/payout_history" << refused << QStringList{"record"} << Outcome::Failed;
        QTest::newRow("commissions, no answer: kept") << "/affiliate/commission_history" << unreachable()
                                                      << QStringList{"header", "record"} << Outcome::Failed;
        QTest::newRow("commissions, refused: kept") << "/affiliate/commission_history" << refused
                                                    << QStringList{"header", "record"} << Outcome::Failed;
        QTest::newRow("agents, no answer: kept") << "/affiliate/agent_details" << unreachable()
                                                 << QStringList{"header", "record"} << Outcome::Failed;
        QTest::newRow("agents, refused: kept")
            << "/affiliate/agent_details" << refused << QStringList{"header", "record"} << Outcome::Failed;
    }

    void aFailedRefreshFollowsTheListsRule() {
        QFETCH(QString, route);
        QFETCH(HttpResponse, second);
        const QString path = listAt(route).path;
        // The first answer holds one record of the list's own shape, picked from the route's text.
        const Json record = route.contains("payout")       ? payout("1", "Pending", 20)
                            : route.contains("commission") ? commission("ann", 1, 0.2, 4)
                                                           : invitee("ann", 1, 0.2);
        app->api.on("POST", path, listReply(Json::array({record}), 1));
        auto list = openList(route);
        QVERIFY(waitForRefresh(*list));
        // The path's reply is replaced, so only the second refresh meets the missing or refused
        // answer.
        app->api.on("POST", path, second);
        list->refresh();
        QVERIFY(waitForRefresh(*list));
        // QTEST compares against the current row's kindsAfter and outcome columns.
        QTEST(kinds(*list), "kindsAfter");
        QTEST(list->lastOutcome(), "outcome");
    }

    // An answer that arrives after the list was closed changes nothing: the refresh ends quietly.
    void aLateAnswerChangesNothing_data() {
        QTest::addColumn<QString>("route");
        for (const ListCase &list : lists())
            QTest::newRow(qPrintable(list.route)) << list.route;
    }

    void aLateAnswerChangesNothing() {
        QFETCH(QString, route);
        // The empty answer is delayed 200 ms, so the route can be popped before it arrives.
        app->api.on("POST", listAt(route).path, listReply(Json::array(), 0).after(200ms));
        auto list = openList(route);
        // The spy starts before the pop, so any refresh change caused by the late answer would be
        // counted.
        QSignalSpy changes(list.get(), &AffiliateHistoryState::refreshChanged);
        navigator().pop();
        QVERIFY(app->settle()); // the answer came
        QCOMPARE(app->api.requestsTo(listAt(route).path).size(), 1);
        // The late answer is not applied: the list stays blank, its outcome stays NotYet, and no
        // refreshChanged is emitted, although the request was sent once.
        QCOMPARE(kinds(*list), QStringList{"blank"});
        QCOMPARE(list->lastOutcome(), Outcome::NotYet);
        QCOMPARE(changes.size(), 0);
    }
};

OSTREL_TEST_MAIN(AffiliateHistoryTest)
#include "tst_affiliate_history.moc"
