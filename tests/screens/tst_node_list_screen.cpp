// The node list: a fresh list at every opening in the service's order, the selected mark by id name,
// the tapped node as the result, no result on back, and nothing changed by an answer that comes late.

#include "app/app.h"
#include "app/navigator.h"
#include "screens/node_list_screen.h"
#include "support/app_fixture.h"
#include "support/task_outcome.h"
#include "support/test_main.h"

using namespace ostrel;
using namespace ostrel::test;
using namespace std::chrono_literals;

namespace {

struct OpenedList {
    // The screen state is paired with the outcome of the navigator's pushNamed, which finishes
    // when the route is popped.
    std::unique_ptr<NodeListScreenState> screen;
    std::shared_ptr<TaskOutcome<QVariant>> result;
};

// The node list over the main screen, as the main screen opens it, its first frame drawn.
OpenedList openNodeList(std::optional<QString> selectedNodeIdName) {
    navigator().replaceAll(QStringLiteral("/main"));
    OpenedList opened;
    // startTask observes the pushed route's result while the route stays open. The arguments carry
    // the id name to mark.
    opened.result = startTask(navigator().pushNamed(
        QStringLiteral("/nodes"), QVariant::fromValue(NodeListArguments{selectedNodeIdName})));
    opened.screen = std::make_unique<NodeListScreenState>();
    opened.screen->attachRoute(navigator().currentRoute());
    opened.screen->firstFrameDrawn();
    return opened;
}

bool waitForList(const NodeListScreenState &screen) {
    // Waits up to 3000 ms for loading to end. It returns false if the list never arrives.
    return QTest::qWaitFor([&] { return !screen.isLoading(); }, 3000);
}

QStringList names(NodeListScreenState &screen) {
    // Reads the "name" role of each row, in row order.
    QStringList names;
    for (int row = 0; row < screen.rows()->rowCount(); ++row)
        names << screen.rows()->value(row, "name").toString();
    return names;
}

QList<bool> marks(NodeListScreenState &screen) {
    // Reads the "selected" role of each row, in row order.
    QList<bool> marks;
    for (int row = 0; row < screen.rows()->rowCount(); ++row)
        marks << screen.rows()->value(row, "selected").toBool();
    return marks;
}

} // namespace

class NodeListScreenTest : public QObject {
    Q_OBJECT

    std::unique_ptr<AppFixture> app;
    // The second node is of type PRO, and the third has a country code "XX", which maps to the
    // unknown flag below.
    const QList<VpnNode> nodes{AppFixture::node("us-1", "New York", "US"),
                               AppFixture::node("at-1", "Vienna", "AT", VpnNodeType::PRO),
                               AppFixture::node("xx-1", "Somewhere", "XX")};

private slots:
    void init() {
        app = std::make_unique<AppFixture>();
        QVERIFY(app->isStarted());
        app->signIn(AppFixture::account());
        // Each test starts signed in with the three-node reply. Individual tests may override it.
        app->api.on("GET", "/nodes/list", HttpResponse::json(AppFixture::nodeListReply(nodes)));
    }

    void cleanup() { app.reset(); }

    void showsTheServicesOrderAndMarksTheSelectedIdName() {
        // The stored node's other fields changed since: the id name alone decides.
        auto opened = openNodeList(QStringLiteral("at-1"));
        // The screen is loading right after its first frame, before the reply arrives.
        QVERIFY(opened.screen->isLoading());
        QVERIFY(waitForList(*opened.screen));
        QCOMPARE(names(*opened.screen), (QStringList{"New York", "Vienna", "Somewhere"}));
        QCOMPARE(marks(*opened.screen), (QList<bool>{false, true, false}));
        const ListModelBase *rows = opened.screen->rows();
        QCOMPARE(rows->value(0, "flag").toUrl(), QUrl("qrc:/assets/images/countries/us.png"));
        // An unmapped code gets the unknown flag, not a URL built from "xx".
        QCOMPARE(rows->value(2, "flag").toUrl(), QUrl("qrc:/assets/images/countries/unknown.png"));
    }

    void noSelectionMarksNoRowAndEveryOpeningAsksAgain() {
        auto first = openNodeList(std::nullopt);
        QVERIFY(waitForList(*first.screen));
        QCOMPARE(marks(*first.screen), (QList<bool>{false, false, false}));
        auto second = openNodeList(std::nullopt);
        QVERIFY(waitForList(*second.screen));
        // Two openings make two requests, so nothing is cached between them. Each request carries
        // the signed-in account's token.
        QCOMPARE(app->api.requestsTo("/nodes/list").size(), 2);
        QCOMPARE(app->api.requestsTo("/nodes/list").last().header("Authorization"), "Bearer access-1");
    }

    void tapReturnsTheNodeWhateverItsType() {
        auto opened = openNodeList(std::nullopt);
        QVERIFY(waitForList(*opened.screen));
        // Row 1 is the PRO node, and it is returned like any other.
        opened.screen->nodeTapped(1);
        QVERIFY(waitUntilFinished(opened.result));
        QVERIFY(opened.result->value->canConvert<VpnNode>());
        QCOMPARE(opened.result->value->value<VpnNode>().idname, "at-1");
        // Tapping a node also pops the list back to /main.
        QCOMPARE(navigator().currentRouteName(), "/main");
    }

    void backReturnsNothing() {
        auto opened = openNodeList(QStringLiteral("us-1"));
        QVERIFY(waitForList(*opened.screen));
        navigator().pop();
        QVERIFY(waitUntilFinished(opened.result));
        // Popping without a tap finishes the result with an invalid QVariant.
        QVERIFY(!opened.result->value->isValid());
    }

    void lateAnswerChangesNothing() {
        // The reply is delayed by 300 ms, so it arrives after the screen has been popped.
        app->api.on("GET", "/nodes/list", HttpResponse::json(AppFixture::nodeListReply(nodes)).after(300ms));
        auto opened = openNodeList(std::nullopt);
        // The spy is attached before the pop, so any late rebuild would be counted.
        QSignalSpy rebuilt(opened.screen.get(), &NodeListScreenState::rebuilt);
        navigator().pop();
        // App().nodeList getting a value shows the late reply was processed by the app.
        QVERIFY(QTest::qWaitFor([] { return App().nodeList.has_value(); }, 3000));
        // An extra 50 ms lets any queued update reach the popped screen.
        QTest::qWait(50);
        QVERIFY(opened.screen->isLoading());
        QCOMPARE(opened.screen->rows()->rowCount(), 0);
        QCOMPARE(rebuilt.count(), 0);
    }

    void failedRequestKeepsTheProgressIndicator() {
        // Every request gets an HTTP 500 error.
        app->api.on("GET", "/nodes/list", HttpResponse::json(R"({"error": "down"})", 500));
        auto opened = openNodeList(std::nullopt);
        QVERIFY(app->api.waitForRequests(1));
        QTest::qWait(500); // every base address has answered by then
        // After all retries fail, the screen stays in its loading state instead of showing an
        // error or an empty list.
        QVERIFY(opened.screen->isLoading());
    }
};

OSTREL_TEST_MAIN(NodeListScreenTest)
#include "tst_node_list_screen.moc"
