// The node list: a fresh list at every opening in the service's order, the selected mark by id name,
// the tapped node as the result, no result on back, and nothing changed by an answer that comes late.
// Around it: the search, the latencies measured against local ports with the order they give, the
// fastest region the account may use, and favourites.

#include "app/app.h"
#include "app/navigator.h"
#include "platform/timings.h"
#include "screens/connect/node_list_screen.h"
#include "screens/connect/node_search.h"
#include "support/app_fixture.h"
#include "support/task_outcome.h"
#include "support/tcp_ports.h"
#include "support/test_main.h"

using namespace ostrel;
using namespace ostrel::test;
using namespace std::chrono_literals;

namespace {

// These tests open the node list the way the main screen does. Each test pushes "/nodes" over
// "/main" with an optional selected id name, attaches a NodeListScreenState to that route and
// waits until it stops loading. The fixture's API answers "/nodes/list" with three nodes unless a
// test swaps the handler, for example for nodes on local ports whose latency can be measured. The
// pushed route's TaskOutcome carries the result: a VpnNode after a tap, an accepted search or a
// tap on the fastest region, and an invalid QVariant after back. The helpers read one role of
// every row, so each check compares a whole column.
struct OpenedList {
    std::unique_ptr<NodeListScreenState> screen;
    std::shared_ptr<TaskOutcome<QVariant>> result;
};

// The node list over the main screen, as the main screen opens it, its first frame drawn.
OpenedList openNodeList(std::optional<QString> selectedNodeIdName) {
    // Replacing the whole stack first puts the list directly over "/main", so a pop lands on
    // "/main" again.
    navigator().replaceAll(QStringLiteral("/main"));
    OpenedList opened;
    // The outcome finishes only when the pushed route is popped, holding whatever value it was
    // popped with.
    opened.result = startTask(navigator().pushNamed(
        QStringLiteral("/nodes"), QVariant::fromValue(NodeListArguments{selectedNodeIdName})));
    opened.screen = std::make_unique<NodeListScreenState>();
    // The state is attached before firstFrameDrawn so it already has the route and its
    // NodeListArguments when the first frame is reported; right after this the screen reports
    // loading.
    opened.screen->attachRoute(navigator().currentRoute());
    opened.screen->firstFrameDrawn();
    return opened;
}

bool waitForList(const NodeListScreenState &screen) {
    // Waits at most 3000 ms and returns false on timeout, so every caller wraps it in QVERIFY.
    return QTest::qWaitFor([&] { return !screen.isLoading(); }, 3000);
}

QStringList rowNames(NodeListScreenState &screen) {
    QStringList names;
    for (int row = 0; row < screen.rows()->rowCount(); ++row)
        names << screen.rows()->value(row, "name").toString();
    return names;
}

QStringList groupTitles(NodeListScreenState &screen) {
    QStringList titles;
    for (int row = 0; row < screen.rows()->rowCount(); ++row)
        titles << screen.rows()->value(row, "groupTitle").toString();
    return titles;
}

// A node whose host and port are a local port of the test.
VpnNode localNode(const QString &idname, quint16 port, VpnNodeType type = VpnNodeType::FREE) {
    // The name is the id name in upper case, so rows built from these nodes read "REFUSED",
    // "LATE", "QUICK" and so on.
    VpnNode node = AppFixture::node(idname, idname.toUpper(), QStringLiteral("US"), type);
    node.host = QStringLiteral("127.0.0.1");
    node.port = port;
    return node;
}

bool measured(const NodeListScreenState &screen, const QStringList &idnames) {
    // A node counts once it has any latency value, including one that could not be reached, as
    // "refused" shows.
    return QTest::qWaitFor(
        [&] {
            return std::all_of(idnames.begin(), idnames.end(),
                               [&](const QString &idname) { return screen.latencyOf(idname).has_value(); });
        },
        5000);
}

QList<bool> marks(NodeListScreenState &screen) {
    QList<bool> marks;
    for (int row = 0; row < screen.rows()->rowCount(); ++row)
        marks << screen.rows()->value(row, "selected").toBool();
    return marks;
}

} // namespace

class NodeListScreenTest : public QObject {
    Q_OBJECT

    std::unique_ptr<AppFixture> app;
    // The service's order is New York, Vienna, Somewhere. The country "XX" has no flag of its own,
    // and Vienna is the only PRO node.
    const QList<VpnNode> nodes{AppFixture::node("us-1", "New York", "US"),
                               AppFixture::node("at-1", "Vienna", "AT", VpnNodeType::PRO),
                               AppFixture::node("xx-1", "Somewhere", "XX")};

private slots:
    void init() {
        app = std::make_unique<AppFixture>();
        QVERIFY(app->isStarted());
        // The signed-in account's token is what the node list request carries as "Bearer
        // access-1".
        app->signIn(AppFixture::account());
        app->api.on("GET", "/nodes/list", HttpResponse::json(AppFixture::nodeListReply(nodes)));
    }

    void cleanup() { app.reset(); }

    void showsTheServicesOrderAndMarksTheSelectedIdName() {
        // The stored node's other fields changed since: the id name alone decides.
        auto opened = openNodeList(QStringLiteral("at-1"));
        QVERIFY(opened.screen->isLoading());
        QVERIFY(waitForList(*opened.screen));
        QCOMPARE(rowNames(*opened.screen), (QStringList{"New York", "Vienna", "Somewhere"}));
        // The mark follows the id name "at-1" alone, so only Vienna's row is selected.
        QCOMPARE(marks(*opened.screen), (QList<bool>{false, true, false}));
        const ListModelBase *rows = opened.screen->rows();
        // The flag path is built from the country code in lower case; a code with no image, such
        // as "XX", falls back to unknown.png.
        QCOMPARE(rows->value(0, "flag").toUrl(), QUrl("qrc:/assets/images/countries/us.png"));
        QCOMPARE(rows->value(2, "flag").toUrl(), QUrl("qrc:/assets/images/countries/unknown.png"));
    }

    void noSelectionMarksNoRowAndEveryOpeningAsksAgain() {
        auto first = openNodeList(std::nullopt);
        QVERIFY(waitForList(*first.screen));
        QCOMPARE(marks(*first.screen), (QList<bool>{false, false, false}));
        auto second = openNodeList(std::nullopt);
        QVERIFY(waitForList(*second.screen));
        // Two openings make two requests, so a list is not reused from one opening to the next.
        QCOMPARE(app->api.requestsTo("/nodes/list").size(), 2);
        QCOMPARE(app->api.requestsTo("/nodes/list").last().header("Authorization"), "Bearer access-1");
    }

    void tapReturnsTheNodeWhateverItsType() {
        auto opened = openNodeList(std::nullopt);
        QVERIFY(waitForList(*opened.screen));
        // Row 1 is Vienna, a PRO node; the tap returns it even though the account is the fixture's
        // default one.
        opened.screen->nodeTapped(1);
        QVERIFY(waitUntilFinished(opened.result));
        QVERIFY(opened.result->value->canConvert<VpnNode>());
        QCOMPARE(opened.result->value->value<VpnNode>().idname, "at-1");
        // Returning the node also pops the list.
        QCOMPARE(navigator().currentRouteName(), "/main");
    }

    void backReturnsNothing() {
        auto opened = openNodeList(QStringLiteral("us-1"));
        QVERIFY(waitForList(*opened.screen));
        navigator().pop();
        QVERIFY(waitUntilFinished(opened.result));
        // A pop with no value leaves the outcome holding an invalid QVariant.
        QVERIFY(!opened.result->value->isValid());
    }

    void lateAnswerChangesNothing() {
        // The 300 ms delay lets the pop below happen before the reply arrives.
        app->api.on("GET", "/nodes/list", HttpResponse::json(AppFixture::nodeListReply(nodes)).after(300ms));
        auto opened = openNodeList(std::nullopt);
        QSignalSpy rebuilt(opened.screen.get(), &NodeListScreenState::rebuilt);
        navigator().pop();
        // The app-wide nodeList gets its value only once the late reply has been handled, so the
        // answer did arrive.
        QVERIFY(QTest::qWaitFor([] { return App().nodeList.has_value(); }, 3000));
        // The short extra wait gives any queued rebuild a chance to run before the checks.
        QTest::qWait(50);
        QVERIFY(opened.screen->isLoading());
        QCOMPARE(opened.screen->rows()->rowCount(), 0);
        QCOMPARE(rebuilt.count(), 0);
    }

    void searchMatches_data() {
        QTest::addColumn<QString>("query");
        QTest::addColumn<bool>("matches");
        // The node: "Zürich - Bahnhof", id name "ch-zrh", country "CH".
        QTest::newRow("name in another case") << "BAHN" << true;
        QTest::newRow("accents left out of the query") << "zurich" << true;
        QTest::newRow("accents typed") << "ZÜR" << true;
        QTest::newRow("id name") << "ch-Z" << true;
        QTest::newRow("country code") << "ch" << true;
        QTest::newRow("country name") << "switzer" << true;
        // A query of spaces only matches every node.
        QTest::newRow("blank") << "  " << true;
        QTest::newRow("another region") << "tokyo" << false;
    }

    void searchMatches() {
        QFETCH(QString, query);
        QFETCH(bool, matches);
        const VpnNode node = AppFixture::node("ch-zrh", QStringLiteral("Zürich - Bahnhof"), "CH");
        QCOMPARE(matchesNodeSearch(node, query), matches);
    }

    void searchFiltersTheRowsAndEnterTakesTheOnlyOne() {
        auto opened = openNodeList(std::nullopt);
        QVERIFY(waitForList(*opened.screen));
        // With no search text the fastest-region entry is shown; narrowing the search to one node
        // hides it.
        QVERIFY(opened.screen->isFastestShown());
        opened.screen->setSearchText(QStringLiteral("e"));
        QCOMPARE(rowNames(*opened.screen), (QStringList{"New York", "Vienna", "Somewhere"}));
        opened.screen->searchAccepted(); // three results: nothing is chosen
        QCOMPARE(navigator().currentRouteName(), "/nodes");

        opened.screen->setSearchText(QStringLiteral("zzz"));
        // "zzz" matches no name, id name or country, so the nothing-found state is shown.
        QVERIFY(opened.screen->isNothingFound());
        opened.screen->setSearchText(QStringLiteral("VIEN"));
        QCOMPARE(rowNames(*opened.screen), QStringList{"Vienna"});
        QVERIFY(!opened.screen->isFastestShown());
        opened.screen->searchAccepted();
        QVERIFY(waitUntilFinished(opened.result));
        QCOMPARE(opened.result->value->value<VpnNode>().idname, "at-1");
    }

    // Rows show at once; each latency comes when measured and redraws its own row only (a list of
    // thousands would otherwise redraw every row for every answer); the sort puts the unreachable ones
    // last and is remembered for the next opening.
    void latenciesFillTheRowsAndOrderThem() {
        // In the shown code "quick" and "refused" are measured on their own, "late" only after
        // letIn, and "silent" only after the probe timeout passes on the fake clock.
        OpenPort quick;
        FullQueuePort late;
        FullQueuePort silent;
        app->api.on("GET", "/nodes/list",
                    HttpResponse::json(AppFixture::nodeListReply(
                        {localNode("refused", closedPort()), localNode("late", late.port()),
                         localNode("quick", quick.port()), localNode("silent", silent.port())})));
        auto opened = openNodeList(std::nullopt);
        // The spy is connected before the rows load, so it counts every dataChanged the latencies
        // cause.
        QSignalSpy redrawn(opened.screen->rows(), &QAbstractItemModel::dataChanged);
        QVERIFY(waitForList(*opened.screen));
        QCOMPARE(rowNames(*opened.screen), (QStringList{"REFUSED", "LATE", "QUICK", "SILENT"}));
        QVERIFY(measured(*opened.screen, {"refused", "quick"}));
        // Two measured nodes give exactly two redraws, and each one names a single index as both
        // its first and its last.
        QCOMPARE(redrawn.size(), 2);
        for (const QList<QVariant> &change : redrawn)
            QCOMPARE(change.at(0).toModelIndex(), change.at(1).toModelIndex());
        late.letIn();
        QVERIFY(measured(*opened.screen, {"late"}));
        // Row 3 is "silent": while its probe runs, its latency text stays empty.
        QCOMPARE(opened.screen->rows()->value(3, "latencyText").toString(), QString()); // still measuring
        // This moves the fixture's clock, not real time, past the probe timeout; that gives
        // "silent" its result.
        app->clock().advance(timings().nodeProbeTimeout);
        QVERIFY(measured(*opened.screen, {"silent"}));

        const ListModelBase *rows = opened.screen->rows();
        // An unreachable node shows "—" with the band "none".
        QCOMPARE(rows->value(0, "latencyText").toString(), "—");
        QCOMPARE(rows->value(0, "latencyBand").toString(), "none");
        QVERIFY(rows->value(1, "latencyText").toString().endsWith(" ms"));
        QCOMPARE(rows->value(1, "latencyBand").toString(), "slow");
        QCOMPARE(rows->value(2, "latencyBand").toString(), "good");

        opened.screen->setSortedByLatency(true);
        // The reachable nodes come first, fastest first; the unreachable "refused" and "silent"
        // follow in the service's order.
        QCOMPARE(rowNames(*opened.screen), (QStringList{"QUICK", "LATE", "REFUSED", "SILENT"}));
        // The choice is written to the app settings at once.
        QVERIFY(App().appSettings->isNodeListSortedByLatency());
        opened.screen->setSortedByLatency(false);
        QCOMPARE(rowNames(*opened.screen), (QStringList{"REFUSED", "LATE", "QUICK", "SILENT"}));

        opened.screen->setSortedByLatency(true);
        auto reopened = openNodeList(std::nullopt);
        // The new screen reads the stored choice, so it opens already sorted by latency.
        QVERIFY(reopened.screen->isSortedByLatency());
    }

    void fastestHonoursTheAccountType_data() {
        QTest::addColumn<bool>("pro");
        QTest::addColumn<bool>("expired");
        QTest::addColumn<QString>("fastest");
        QTest::newRow("free account: free regions only") << false << false << "free-late";
        QTest::newRow("PRO account: every region") << true << false << "pro-quick";
        // An expired PRO account may only use free regions, just like a free account.
        QTest::newRow("expired PRO account: free regions only") << true << true << "free-late";
    }

    void fastestHonoursTheAccountType() {
        QFETCH(bool, pro);
        QFETCH(bool, expired);
        QFETCH(QString, fastest);
        // Signing in again replaces the default account that init signed in.
        app->signIn(AppFixture::account(pro ? AccountType::PRO : AccountType::FREE, expired));
        OpenPort quick;
        FullQueuePort late;
        app->api.on("GET", "/nodes/list",
                    HttpResponse::json(AppFixture::nodeListReply(
                        {localNode("pro-quick", quick.port(), VpnNodeType::PRO),
                         localNode("free-refused", closedPort()), localNode("free-late", late.port())})));
        auto opened = openNodeList(std::nullopt);
        QVERIFY(waitForList(*opened.screen));
        // "free-refused" never answers, so it is never the fastest; the choice lies between
        // "pro-quick" and "free-late", depending on the account.
        QVERIFY(measured(*opened.screen, {"pro-quick", "free-refused"}));
        late.letIn();
        QVERIFY(measured(*opened.screen, {"free-late"}));
        // The caption begins with the chosen node's name, here its id name in upper case, followed
        // by " · ".
        QVERIFY(opened.screen->fastestCaption().startsWith(fastest.toUpper() + " · "));
        opened.screen->fastestTapped();
        QVERIFY(waitUntilFinished(opened.result));
        QCOMPARE(opened.result->value->value<VpnNode>().idname, fastest);
    }

    void noFastestWhileNoAllowedRegionAnswers() {
        app->api.on("GET", "/nodes/list",
                    HttpResponse::json(AppFixture::nodeListReply({localNode("free-refused", closedPort())})));
        auto opened = openNodeList(std::nullopt);
        QVERIFY(waitForList(*opened.screen));
        QVERIFY(measured(*opened.screen, {"free-refused"}));
        // With only an unreachable region there is no fastest, and a tap on it neither pops nor
        // returns anything.
        QVERIFY(!opened.screen->isFastestAvailable());
        QCOMPARE(opened.screen->fastestCaption(), "No region answers");
        opened.screen->fastestTapped();
        QCOMPARE(navigator().currentRouteName(), "/nodes");
    }

    // Stored favourites come first in their own group; an id name the list no longer offers is kept.
    void favouritesComeFirstAndOutliveAChangedList() {
        // "gone-1" is not in the list, yet it stays stored through every change below.
        awaitTask(App().appSettings->setFavouriteNodes({"xx-1", "gone-1"}));
        auto opened = openNodeList(std::nullopt);
        QVERIFY(waitForList(*opened.screen));
        // The favourites group holds only Somewhere; the rest follow in the service's order.
        QCOMPARE(rowNames(*opened.screen), (QStringList{"Somewhere", "New York", "Vienna"}));
        // Only the first row of each group carries a title; the rows after it have an empty one.
        QCOMPARE(groupTitles(*opened.screen), (QStringList{"Favourites", "All regions", ""}));

        opened.screen->favouriteTapped(2); // Vienna
        // Within the favourites group the service's order holds, so Vienna (at-1) comes before
        // Somewhere (xx-1).
        QCOMPARE(rowNames(*opened.screen), (QStringList{"Vienna", "Somewhere", "New York"}));
        opened.screen->favouriteTapped(1); // Somewhere, no longer
        QCOMPARE(rowNames(*opened.screen), (QStringList{"Vienna", "New York", "Somewhere"}));
        // New favourites are added at the end of the stored list, and the unknown "gone-1" stays.
        QCOMPARE(App().appSettings->getFavouriteNodes(), (QStringList{"gone-1", "at-1"}));
        QVERIFY(opened.screen->rows()->value(0, "favourite").toBool());

        opened.screen->favouriteTapped(0);
        // With no favourite left on screen there are no groups, so every title is empty, although
        // "gone-1" is still stored.
        QCOMPARE(groupTitles(*opened.screen), (QStringList{"", "", ""}));
        QCOMPARE(rowNames(*opened.screen), (QStringList{"New York", "Vienna", "Somewhere"}));
    }

    void failedRequestKeepsTheProgressIndicator() {
        // Every base URL that the request tries gets this 500 reply.
        app->api.on("GET", "/nodes/list", HttpResponse::json(R"({"error": "down"})", 500));
        const qsizetype reportedBefore = app->reporter.exceptions.size();
        auto opened = openNodeList(std::nullopt);
        // The five plain http bases answer 500 and the five https ones fail and are reported; the last
        // report ends the request.
        QVERIFY(QTest::qWaitFor([&] { return app->reporter.exceptions.size() == reportedBefore + 5; }, 5000));
        // Only the five plain http bases reach the fake API; the https attempts fail before they
        // reach it.
        QCOMPARE(app->api.requestsTo("/nodes/list").size(), 5);
        // A failed request shows no error; the screen simply stays loading.
        QVERIFY(opened.screen->isLoading());
    }
};

OSTREL_TEST_MAIN(NodeListScreenTest)
#include "tst_node_list_screen.moc"
