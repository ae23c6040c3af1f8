// Reconnecting after a drop, over the real facade against the fake background service, on the fake clock:
// a drop nobody asked for starts again after 1 s, then after 2 s, 4 s ... up to 60 s between failed tries;
// a tick answered too late is no drop while the service still carries the tunnel;
// a wake cuts a pause short; a tunnel up for a minute starts from 1 s again; the user's Disconnect, a
// drop the user asked for, and the switch turned off all mean no reconnect.

#include "app/app.h"
#include "support/app_fixture.h"
#include "support/task_outcome.h"
#include "support/test_main.h"

using namespace ostrel;
using namespace ostrel::test;
using namespace std::chrono_literals;

namespace {

class ReconnectFixture : public AppFixture {
public:
    ReconnectFixture() {
        signIn(account());
        api.on("POST", "/account/proxytoken2", HttpResponse::json(proxyTokenReply));
        App().selectNode(node("jp-1", "Tokyo", "JP"));
    }

    Reconnector &reconnector() { return *App().reconnector; }
    qsizetype starts() const { return service.requestsTo("/enable_proxy").size(); }

    bool serviceReportsUp(bool up) {
        const qint64 started = clock().now().toMSecsSinceEpoch();
        service.answer("/proxy_stats", up ? QByteArray::number(started) : QByteArray("false"));
        const VpnState state = up ? VpnState::Connected : VpnState::Disconnected;
        return advanceUntil([state] { return App().vpnService->state() == state; }, 5s);
    }

    // Up from the window, then dropped by the service. The moment of the drop is returned.
    std::chrono::milliseconds upThenDropped(std::chrono::milliseconds upFor = 2s) {
        service.answer("/proxy_stats", QByteArray::number(clock().now().toMSecsSinceEpoch()));
        awaitTask(App().connectionCommands->start(CommandOrigin::Window));
        if (!advanceUntil([] { return App().vpnService->state() == VpnState::Connected; }, 5s)) return {};
        advance(upFor);
        serviceReportsUp(false);
        return elapsed();
    }

    // Time from now until the next start command.
    std::chrono::milliseconds untilNextStart() {
        const auto from = elapsed();
        const qsizetype before = starts();
        if (!advanceUntil([&] { return starts() > before; }, 5min)) return -1ms;
        return elapsed() - from;
    }
};

} // namespace

class ReconnectorTest : public QObject {
    Q_OBJECT

private slots:
    void aDropIsMadeGoodWithGrowingPausesUpToAMinute() {
        ReconnectFixture app;
        app.upThenDropped();
        QVERIFY(app.reconnector().isReconnecting());
        QCOMPARE(app.starts(), 1);
        QCOMPARE(app.untilNextStart(), 1s);
        // The service never brings the tunnel up: each failed try doubles the pause.
        for (const auto pause : {2s, 4s, 8s, 16s, 32s, 60s, 60s}) {
            QVERIFY(app.advanceUntil([&] { return !App().connectionCommands->isStarting(); }, 10s));
            QCOMPARE(app.reconnector().nextPause(), pause);
            QCOMPARE(app.untilNextStart(), pause);
        }
        QVERIFY(app.reconnector().isReconnecting());

        // Up at last: the reconnect ends, and a minute up starts the next drop from 1 s again.
        QVERIFY(app.serviceReportsUp(true));
        QVERIFY(!app.reconnector().isReconnecting());
        app.advance(61s);
        QVERIFY(app.serviceReportsUp(false));
        QCOMPARE(app.untilNextStart(), 1s);
        QVERIFY(app.service.violations().isEmpty());
    }

    void theUsersDisconnectEndsIt() {
        ReconnectFixture app;
        app.upThenDropped();
        QVERIFY(app.reconnector().isReconnecting());
        awaitTask(App().connectionCommands->stop(CommandOrigin::Tray));
        QVERIFY(!app.reconnector().isReconnecting());
        app.advance(3min);
        QCOMPARE(app.starts(), 1);
    }

    void aWakeCutsThePauseShort() {
        ReconnectFixture app;
        app.upThenDropped();
        QCOMPARE(app.untilNextStart(), 1s);
        QVERIFY(app.advanceUntil([&] { return !App().connectionCommands->isStarting(); }, 10s));
        app.advance(500ms); // into the 2 s pause
        app.reconnector().cutShort();
        QCOMPARE(app.untilNextStart(), 0ms);
        // The cut-short pause does not start a second try when it ends.
        QVERIFY(app.advanceUntil([&] { return !App().connectionCommands->isStarting(); }, 10s));
        QCOMPARE(app.untilNextStart(), 4s);
    }

    // A service busy carrying a transfer may answer a tick after its time-out: the state reads Disconnected
    // for that tick, but a tunnel the service still carries is not started again (which would cut the
    // transfer).
    void aTickAnsweredTooLateIsNoDrop() {
        ReconnectFixture app;
        const QByteArray started = QByteArray::number(app.clock().now().toMSecsSinceEpoch());
        app.service.answer("/proxy_stats", started);
        awaitTask(App().connectionCommands->start(CommandOrigin::Window));
        QVERIFY(app.advanceUntil([] { return App().vpnService->state() == VpnState::Connected; }, 5s));
        app.service.answer("/proxy_stats", started, 200, 1500ms);
        QVERIFY(app.advanceUntil([] { return App().vpnService->state() == VpnState::Disconnected; }, 5s));
        app.advance(4s);
        app.service.answer("/proxy_stats", started);
        QVERIFY(app.advanceUntil([] { return App().vpnService->state() == VpnState::Connected; }, 5s));
        QVERIFY(app.advanceUntil([&] { return !app.reconnector().isReconnecting(); }, 5s));
        QCOMPARE(app.starts(), 1);
    }

    void noReconnect_data() {
        QTest::addColumn<bool>("switchOn");
        QTest::addColumn<bool>("userStopped");
        QTest::newRow("switch off") << false << false;
        QTest::newRow("the user took it down") << true << true;
    }
    void noReconnect() {
        QFETCH(bool, switchOn);
        QFETCH(bool, userStopped);
        ReconnectFixture app;
        awaitTask(App().appSettings->setReconnectOn(switchOn));
        app.service.answer("/proxy_stats", QByteArray::number(app.clock().now().toMSecsSinceEpoch()));
        awaitTask(App().connectionCommands->start(CommandOrigin::Window));
        QVERIFY(app.advanceUntil([] { return App().vpnService->state() == VpnState::Connected; }, 5s));
        if (userStopped) awaitTask(App().connectionCommands->stop(CommandOrigin::CommandLine));
        QVERIFY(app.serviceReportsUp(false));
        QVERIFY(!app.reconnector().isReconnecting());
        app.advance(2min);
        QCOMPARE(app.starts(), 1);
    }
};

OSTREL_TEST_MAIN(ReconnectorTest)
#include "tst_reconnector.moc"
