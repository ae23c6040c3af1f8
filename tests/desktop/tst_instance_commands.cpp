// The running client's answers to the command line, over the real facade and connection service against
// fakes of the remote and background services: the status lines, connecting by region name under the
// main screen's rules, and disconnecting.

#include "app/app.h"
#include "desktop/instance_commands.h"
#include "support/app_fixture.h"
#include "support/task_outcome.h"
#include "support/test_main.h"

using namespace ostrel;
using namespace ostrel::test;
using namespace std::chrono_literals;

namespace {

QList<VpnNode> regions() {
    return {AppFixture::node("jp-1", "Tokyo", "JP"), AppFixture::node("hk-1", "Hong Kong", "HK")};
}

// A signed-in client whose service hands out proxy tokens and lists the regions.
void signInWithRegions(AppFixture &app, const Account &account = AppFixture::account()) {
    app.signIn(account);
    app.api.on("POST", "/account/proxytoken2", HttpResponse::json(proxyTokenReply));
    app.api.on("GET", "/nodes/list", HttpResponse::json(AppFixture::nodeListReply(regions())));
}

// The background service reports a tunnel up since a minute and a bit, or none.
InstanceReply ask(AppFixture &app, InstanceCommands &commands, const QString &command,
                  const QString &region = {}) {
    auto reply = startTask(commands.answer({command, region}));
    if (!app.advanceUntil([&] { return reply->finished; }, 30s) || !reply->value) return {false, "no reply"};
    return *reply->value;
}

} // namespace

class InstanceCommandsTest : public QObject {
    Q_OBJECT

private slots:
    void statusNamesStateRegionAndTime() {
        AppFixture app;
        QVERIFY(app.isStarted());
        InstanceCommands commands([] {});
        QCOMPARE(InstanceCommands::statusText(), "State: Disconnected\nRegion: none\nNot signed in");

        signInWithRegions(app);
        App().selectNode(regions().first());
        serviceReportsUp(app, true, 75s);
        QVERIFY(app.advanceUntil([] { return App().vpnService->state() == VpnState::Connected; }, 5s));
        const InstanceReply reply = ask(app, commands, "status");
        QVERIFY(reply.ok);
        QVERIFY2(reply.message.startsWith("State: Connected\nRegion: Tokyo\nTime: 00:01:"),
                 qPrintable(reply.message));

        // A region name from the service cannot add a line of its own.
        App().selectNode(AppFixture::node("xx-1", "Oslo\nState: Disconnected", "NO"));
        QVERIFY(ask(app, commands, "status").message.startsWith("State: Connected\nRegion: Oslo State: "));
    }

    void connectByRegionNameStartsAndWaitsForTheTunnel() {
        AppFixture app;
        QVERIFY(app.isStarted());
        signInWithRegions(app);
        InstanceCommands commands([] {});
        auto reply = startTask(commands.answer({"connect", " HONG kong"}));
        QVERIFY(app.advanceUntil([&] { return !app.service.requestsTo("/enable_proxy").isEmpty(); }, 10s));
        QVERIFY(!reply->finished);
        // The service takes the start: its next report shows the tunnel up.
        serviceReportsUp(app, true, 75s);
        QVERIFY(app.advanceUntil([&] { return reply->finished; }, 10s));
        QVERIFY2(reply->value->ok, qPrintable(reply->value->message));
        QCOMPARE(reply->value->message, "Connected to Hong Kong");
        QCOMPARE(App().selectedNode->idname, "hk-1");
        QCOMPARE(app.service.requestsTo("/enable_proxy").size(), 1);
        QCOMPARE(App().connectionCommands->lastCommand()->origin, CommandOrigin::CommandLine);

        // Already up through that region: nothing more is sent.
        QVERIFY(ask(app, commands, "connect", "hk-1").ok);
        const InstanceReply other = ask(app, commands, "connect", "jp-1");
        QVERIFY(!other.ok);
        QVERIFY(other.message.contains("disconnect first"));
        QCOMPARE(app.service.requestsTo("/enable_proxy").size(), 1);

        // Disconnected is said once the service reports the tunnel down, so that a connect right after
        // starts a new tunnel instead of answering with the old one.
        auto down = startTask(commands.answer({"disconnect", {}}));
        QVERIFY(app.advanceUntil([&] { return !app.service.requestsTo("/disable_proxy").isEmpty(); }, 10s));
        app.advance(2s);
        QVERIFY(!down->finished);
        serviceReportsUp(app, false);
        QVERIFY(app.advanceUntil([&] { return down->finished; }, 10s));
        QCOMPARE(down->value->message, "Disconnected.");
        QCOMPARE(app.service.requestsTo("/disable_proxy").size(), 1);
        auto again = startTask(commands.answer({"connect", {}}));
        QVERIFY(app.advanceUntil([&] { return app.service.requestsTo("/enable_proxy").size() == 2; }, 10s));
        QVERIFY(!again->finished);
    }

    void connectRefusalsSayWhy_data() {
        QTest::addColumn<bool>("signedIn");
        QTest::addColumn<bool>("expired");
        QTest::addColumn<QString>("region");
        QTest::addColumn<QString>("message");
        QTest::newRow("signed out") << false << false << "jp-1"
                                    << "Not signed in: sign in in the Ostrel window first.";
        QTest::newRow("trial over") << true << true << "jp-1"
                                    << "Your free trial has expired.";
        QTest::newRow("no region chosen")
            << true << false << ""
            << "Choose a region first: ostrel --connect REGION, or in the Ostrel window.";
        QTest::newRow("unknown region") << true << false << "Atlantis"
                                        << "No region is called \"Atlantis\".";
    }
    void connectRefusalsSayWhy() {
        QFETCH(bool, signedIn);
        QFETCH(bool, expired);
        QFETCH(QString, region);
        AppFixture app;
        QVERIFY(app.isStarted());
        if (signedIn) signInWithRegions(app, AppFixture::account(AccountType::FREE, expired));
        InstanceCommands commands([] {});
        const InstanceReply reply = ask(app, commands, "connect", region);
        QVERIFY(!reply.ok);
        QTEST(reply.message, "message");
        QVERIFY(app.service.requestsTo("/enable_proxy").isEmpty());
    }

    void startTheServiceDoesNotTakeFails() {
        AppFixture app;
        QVERIFY(app.isStarted());
        signInWithRegions(app);
        App().selectNode(regions().first());
        InstanceCommands commands([] {});
        const InstanceReply reply = ask(app, commands, "connect");
        QVERIFY(!reply.ok);
        QCOMPARE(reply.message, "The connection could not be started.");
        QCOMPARE(app.service.requestsTo("/enable_proxy").size(), 1);
        QVERIFY(!App().connectionCommands->isStarting());
    }

    void showRaisesTheWindowAndUnknownCommandsFail() {
        AppFixture app;
        QVERIFY(app.isStarted());
        int shown = 0;
        InstanceCommands commands([&shown] { ++shown; });
        QVERIFY(ask(app, commands, "show").ok);
        QCOMPARE(shown, 1);
        QVERIFY(!ask(app, commands, "reboot").ok);
        QCOMPARE(ask(app, commands, "disconnect").message, "Already disconnected.");
    }
};

OSTREL_TEST_MAIN(InstanceCommandsTest)
#include "tst_instance_commands.moc"
