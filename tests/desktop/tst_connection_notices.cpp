// Notifications on changes of the connection: which change deserves which text, and, over the real
// facade against the fake background service, that the user's own press in the window brings none while
// the tray's and a lost connection do, and that the settings switch silences them.

#include "app/app.h"
#include "app/navigator.h"
#include "desktop/connection_notifier.h"
#include "screens/connect/main_screen.h"
#include "support/app_fixture.h"
#include "support/task_outcome.h"
#include "support/test_main.h"

using namespace ostrel;
using namespace ostrel::test;
using namespace std::chrono_literals;
using Command = ConnectionCommands::Command;

// Registers the optional command so it can be a typed data column and be read back with QFETCH.
Q_DECLARE_METATYPE(std::optional<ostrel::ConnectionCommands::Command>)

namespace {

// Advances the fixture until the facade reports `state`, for at most ten seconds, and returns
// whether that state was reached.
bool waitForState(AppFixture &app, VpnState state) {
    return app.advanceUntil([state] { return App().vpnService->state() == state; }, 10s);
}

} // namespace

class ConnectionNoticesTest : public QObject {
    Q_OBJECT

private slots:
    // The rule the rows pin down: no text when nothing changed. A change to up gives "Connected to
    // <region>", or just "Connected" without a region, unless the last command was a start from
    // the window. A change to down gives "Disconnected" after a stop from outside the window,
    // nothing after a stop from the window, and "Connection lost" when the last command was a
    // start or there was none.
    void changeGivesText_data() {
        QTest::addColumn<bool>("wasUp");
        QTest::addColumn<bool>("isUp");
        QTest::addColumn<std::optional<Command>>("last");
        QTest::addColumn<QString>("region");
        QTest::addColumn<QString>("text"); // empty: none
        const auto command = [](CommandOrigin origin, bool start) {
            return std::optional(Command{origin, start});
        };
        using O = CommandOrigin;
        QTest::newRow("no change") << true << true << command(O::Tray, true) << "Tokyo"
                                   << "";
        QTest::newRow("up from the tray") << false << true << command(O::Tray, true) << "Tokyo"
                                          << "Connected to Tokyo";
        QTest::newRow("up from the command line") << false << true << command(O::CommandLine, true) << "Tokyo"
                                                  << "Connected to Tokyo";
        QTest::newRow("up, no region known") << false << true << command(O::Tray, true) << ""
                                             << "Connected";
        QTest::newRow("up from the window") << false << true << command(O::Window, true) << "Tokyo"
                                            << "";
        QTest::newRow("up by itself") << false << true << std::optional<Command>() << "Tokyo"
                                      << "Connected to Tokyo";
        QTest::newRow("down from the tray") << true << false << command(O::Tray, false) << "Tokyo"
                                            << "Disconnected";
        QTest::newRow("down from the window") << true << false << command(O::Window, false) << "Tokyo"
                                              << "";
        QTest::newRow("lost after the window's start") << true << false << command(O::Window, true) << "Tokyo"
                                                       << "Connection lost";
        QTest::newRow("lost, nobody asked") << true << false << std::optional<Command>() << "Tokyo"
                                            << "Connection lost";
    }
    void changeGivesText() {
        QFETCH(bool, wasUp);
        QFETCH(bool, isUp);
        QFETCH(std::optional<Command>, last);
        QFETCH(QString, region);
        QFETCH(QString, text);
        AppFixture app; // the English texts
        const auto notice =
            notificationFor(wasUp, isUp, last, region.isEmpty() ? std::nullopt : std::optional(region));
        // A missing notice is compared as the empty string, which is how the table writes "none".
        QCOMPARE(notice.value_or(QString()), text);
    }

    void ownPressInTheWindowBringsNoneOthersDo() {
        AppFixture app;
        QVERIFY(app.isStarted());
        app.signIn(AppFixture::account());
        app.api.on("POST", "/account/proxytoken2", HttpResponse::json(proxyTokenReply));
        App().selectNode(AppFixture::node("jp-1", "Tokyo", "JP"));
        QStringList notices;
        // Collects each notice text in a list instead of showing it, so the order and count can be
        // checked.
        ConnectionNotifier notifier([&notices](const QString &text) { notices << text; });

        // The user presses the connect button of the open window.
        navigator().replaceAll(QStringLiteral("/main"));
        MainScreenState screen;
        screen.attachRoute(navigator().currentRoute());
        // The fake service is told to report the tunnel up before the press, so the connect from
        // the window reaches Connected.
        serviceReportsUp(app, true);
        awaitTask(screen.connectButtonClicked());
        QVERIFY(waitForState(app, VpnState::Connected));
        QCOMPARE(notices, QStringList());

        // The tunnel drops without anyone asking.
        serviceReportsUp(app, false);
        QVERIFY(waitForState(app, VpnState::Disconnected));
        // The last command was the window's start, so a drop counts as lost rather than as a plain
        // disconnect.
        QCOMPARE(notices, QStringList{"Connection lost"});

        // The tray connects and disconnects.
        serviceReportsUp(app, true);
        // The tray start must report Started; its notice carries the region Tokyo, which was
        // selected earlier.
        QCOMPARE(awaitTask(App().connectionCommands->start(CommandOrigin::Tray)),
                 ConnectionCommands::StartOutcome::Started);
        QVERIFY(waitForState(app, VpnState::Connected));
        awaitTask(App().connectionCommands->stop(CommandOrigin::Tray));
        serviceReportsUp(app, false);
        QVERIFY(waitForState(app, VpnState::Disconnected));
        // The tray's stop is followed by the service going down, which gives "Disconnected"
        // instead of "Connection lost".
        QCOMPARE(notices, (QStringList{"Connection lost", "Connected to Tokyo", "Disconnected"}));

        // Switched off in the settings: nothing more.
        awaitTask(App().appSettings->setShowNotifications(false));
        serviceReportsUp(app, true);
        QVERIFY(waitForState(app, VpnState::Connected));
        // The connection still comes up, but with notifications switched off the list stays at its
        // three entries.
        QCOMPARE(notices.size(), 3);
    }
};

OSTREL_TEST_MAIN(ConnectionNoticesTest)
#include "tst_connection_notices.moc"
