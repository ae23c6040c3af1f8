/*
 * Draws the region list against regions on local ports whose latency probes answer at once, answer
 * only once the test lets them in, stay silent, or are refused, so that every latency state
 * appears. A first pass shoots it with a favourite and then searched; a second pass turns on the
 * latency sort and shoots it while measurements arrive. Moving the fake clock by the probe timeout
 * is what ends the silent probes. Each step sits to the left of `&& ok`, so later steps still run
 * after one fails.
 */
#include "render_node_list.h"

#include "app/app.h"
#include "app/navigator.h"
#include "platform/timings.h"
#include "render_shot.h"
#include "support/app_fixture.h"
#include "support/task_outcome.h"
#include "support/tcp_ports.h"
#include "support/ui_harness.h"

#include <QTest>

namespace ostrel {

namespace {

// Keeps the fixture's node but points it at the loopback address and the given port, so the
// client's latency probe reaches a local test socket.
VpnNode localNode(const QString &idname, const QString &name, const QString &country, quint16 port,
                  VpnNodeType type = VpnNodeType::FREE) {
    VpnNode node = test::AppFixture::node(idname, name, country, type);
    node.host = QStringLiteral("127.0.0.1");
    node.port = port;
    return node;
}

} // namespace

bool renderNodeList(test::UiHarness &ui, test::AppFixture &app, const QString &folder) {
    test::OpenPort quick;
    test::FullQueuePort silent;
    // London's port, with nothing listening, so its probe is refused rather than left waiting.
    const quint16 refused = test::closedPort();
    // Frankfurt answers a second late once the test lets it in: each opening gets a port of its own.
    const auto offerRegions = [&](quint16 latePort) {
        const QList<VpnNode> nodes{
            localNode("us-1", "United States - New York", "US", quick.port()),
            localNode("de-1", "Germany - Frankfurt", "DE", latePort),
            localNode("ch-1", "Switzerland - Zürich", "CH", quick.port()),
            localNode("jp-1", "Japan - Tokyo", "JP", quick.port(), VpnNodeType::PRO),
            localNode("sg-1", "Singapore", "SG", silent.port(), VpnNodeType::PRO),
            localNode("gb-1", "United Kingdom - London", "GB", refused, VpnNodeType::PRO)};
        app.api.on("GET", "/nodes/list", test::HttpResponse::json(test::AppFixture::nodeListReply(nodes)));
    };
    test::FullQueuePort late;
    offerRegions(late.port());
    test::awaitTask(App().appSettings->setFavouriteNodes({QStringLiteral("jp-1")}));

    navigator().replaceAll(QStringLiteral("/main"));
    navigator().push(QStringLiteral("/nodes"));
    // nodeRow5 is the sixth and last row, so all six regions are listed before any latency is
    // awaited.
    bool ok = ui.waitForRoute(QStringLiteral("/nodes")) && ui.waitForItem(QStringLiteral("nodeRow5"));
    const auto latencyShown = [&](int row) {
        // The predicate copies `row`, because it outlives the call of latencyShown that made it
        // and a reference to the parameter would dangle.
        return [&ui, row] { return !ui.text(QStringLiteral("nodeLatency%1").arg(row)).isEmpty(); };
    };
    // Rows: Japan (favourite), New York, Frankfurt, Zürich, Singapore, London.
    ok = ui.waitUntil(latencyShown(0)) && ui.waitUntil(latencyShown(5)) && ok;
    late.letIn();
    ok = ui.waitUntil(latencyShown(2)) && ok;
    // Singapore's port never answers, so only moving the fake clock past the probe timeout ends
    // its probe; without this, row 4 would stay blank.
    app.clock().advance(timings().nodeProbeTimeout);
    ok = ui.waitUntil(latencyShown(4)) && ok;
    ok = shoot(ui, folder + "/nodes_latency_favourite.png") && ok;

    ok = ui.type(QStringLiteral("nodeSearchField"), QStringLiteral("zur")) && ok;
    ok = shoot(ui, folder + "/nodes_search.png") && ok;
    ok = ui.type(QStringLiteral("nodeSearchField"), QStringLiteral("xq")) && ok;
    ok = shoot(ui, folder + "/nodes_search_nothing.png") && ok;

    navigator().replaceAll(QStringLiteral("/main"));
    test::FullQueuePort lateAgain;
    offerRegions(lateAgain.port());
    // With no favourite, the latency sort alone decides the order.
    test::awaitTask(App().appSettings->setFavouriteNodes({}));
    test::awaitTask(App().appSettings->setNodeListSortedByLatency(true));
    navigator().push(QStringLiteral("/nodes"));
    ok = ui.waitForRoute(QStringLiteral("/nodes")) && ui.waitForItem(QStringLiteral("nodeRow5")) && ok;
    // Only row 0 is awaited, so the shot catches Frankfurt and Singapore still being measured.
    ok = ui.waitUntil(latencyShown(0)) && ok;
    ok = shoot(ui, folder + "/nodes_measuring.png") && ok;
    lateAgain.letIn();
    ok = ui.waitUntil(latencyShown(1)) && ok; // Frankfurt, still in the service's order
    app.clock().advance(timings().nodeProbeTimeout);
    // Unreachable last, in the service's order.
    ok = ui.waitUntil([&] { return ui.text(QStringLiteral("nodeName3")) == "Germany - Frankfurt"; }) && ok;
    ok = shoot(ui, folder + "/nodes_sorted_by_latency.png") && ok;

    // The sort is stored in the settings that the next screens share, so it is turned off again
    // before returning.
    test::awaitTask(App().appSettings->setNodeListSortedByLatency(false));
    navigator().replaceAll(QStringLiteral("/main"));
    return ok;
}

} // namespace ostrel
