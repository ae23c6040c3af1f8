// The SOCKS port screen: the input filter and read rule, the range, the confirm steps in order with
// their dialogs and focus moves, the restart notice only while not disconnected, the opening checks and
// their warnings, and ports stored only when the background service took them.

#include "app/app.h"
#include "app/navigator.h"
#include "platform/timings.h"
#include "screens/settings/socks_port_screen.h"
#include "support/app_fixture.h"
#include "support/json_text.h"
#include "support/task_outcome.h"
#include "support/test_main.h"

using namespace ostrel;
using namespace ostrel::test;
using namespace std::chrono_literals;

namespace {

// The range is 1080-65535 inclusive; boundsPassAndTheServiceTakesThePorts accepts both ends.
const QString socks5Range = QStringLiteral("Invalid SOCKS5 port. Please, choose a port in range 1080-65535.");
const QString socks4Range = QStringLiteral("Invalid SOCKS4 port. Please, choose a port in range 1080-65535.");
const QString equalPorts = QStringLiteral("SOCKS5 and SOCKS4 ports should be different");
const QString failedToChange = QStringLiteral("Failed to change ports");
const QString socksRestartNotice =
    QStringLiteral("You need to restart the VPN connection for settings to take effect");

// The background service answers "/isportavailable" false for the ports in `busy`.
void answerPorts(AppFixture &app, QSet<int> busy) {
    // The set is captured by value, so a later call replaces the handler rather than changing this
    // one.
    app.service.server().on("POST", "/isportavailable", [busy](const HttpRequest &request) {
        return HttpResponse::text(busy.contains(request.body.toInt()) ? "false" : "true");
    });
}

// The requests about ports (the connection monitor asks the service about proxying meanwhile).
QList<HttpRequest> sentToThePorts(const AppFixture &app) {
    // All availability requests come before all save requests, so the order across the two paths
    // is not kept.
    return app.service.requestsTo("/isportavailable") + app.service.requestsTo("/setsocksport");
}

QList<QByteArray> bodiesTo(const AppFixture &app, const QString &path) {
    QList<QByteArray> bodies;
    for (const HttpRequest &request : app.service.requestsTo(path))
        bodies << request.body;
    return bodies;
}

} // namespace

class SocksPortScreenTest : public QObject {
    Q_OBJECT
    using Field = SocksPortScreenState::Field;

    // Built fresh in init and dropped in cleanup, so each test starts signed in on a new fixture.
    std::unique_ptr<AppFixture> app;

    // The screen over the settings screen, its opening checks answered.
    std::unique_ptr<SocksPortScreenState> openScreen() {
        // Settings lies underneath, so when the screen closes its route the stack returns there.
        navigator().replaceAll(QStringLiteral("/settings"));
        navigator().push(QStringLiteral("/settings/socksport"));
        auto screen = std::make_unique<SocksPortScreenState>();
        screen->attachRoute(navigator().currentRoute());
        screen->firstFrameDrawn();
        // The first frame sends one availability check per port; a wrong count only warns and does
        // not fail the test.
        if (!app->settle() || app->service.requestsTo("/isportavailable").size() != 2)
            qWarning("The opening checks were not answered");
        // Clearing here leaves only the requests that confirming makes.
        app->service.clearRequests();
        return screen;
    }

    // Confirms and closes each dialog with its button until the run ends; the texts of the dialogs.
    QStringList confirmAndCloseDialogs(SocksPortScreenState &screen) {
        // Presses the first button of each dialog as it opens and keeps its text, polling every 5
        // ms for up to 10 s.
        auto run = startTask(screen.confirmButtonClicked());
        QStringList texts;
        const QDeadlineTimer deadline(std::chrono::seconds(10));
        while (!run->finished && !deadline.hasExpired()) {
            if (app->dialogs.openCount() > 0) {
                texts << app->dialogs.top().text;
                app->dialogs.press(0);
            }
            QTest::qWait(5);
        }
        // A marker line makes the comparison fail visibly when the run hangs.
        if (!run->finished) texts << QStringLiteral("(the run did not end)");
        return texts;
    }

private slots:
    void init() {
        app = std::make_unique<AppFixture>();
        QVERIFY(app->isStarted());
        app->signIn(AppFixture::account());
    }

    void cleanup() {
        app.reset();
        // The timings are shared beyond the fixture, so the timeout shortened by
        // silentServiceIsNamedNotThePort is reset here.
        timings().serviceStartTimeout = Timings{}.serviceStartTimeout;
    }

    void readRule_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("port"); // -1: no number
        // Underscores are dropped and blanks trimmed before parsing: "10_80" becomes "1080", then
        // 1080.
        QTest::newRow("underscores dropped") << "10_80" << qint64(1080);
        QTest::newRow("blanks trimmed") << " 1081 " << qint64(1081);
        // Empty text and text of only underscores both read as no number.
        QTest::newRow("empty") << "" << qint64(-1);
        QTest::newRow("only underscores") << "__" << qint64(-1);
        // Leading zeros are read as decimal, so "0080" is 80; the range is checked elsewhere.
        QTest::newRow("leading zeros") << "0080" << qint64(80);
    }
    void readRule() {
        QFETCH(QString, text);
        QFETCH(qint64, port);
        const std::optional<qint64> read = SocksPortScreenState::readPort(text);
        QCOMPARE(read.value_or(-1), port);
    }

    void inputKeepsDigitsAndUnderscores() {
        // Only digits and underscores are kept: "1a0-8_0 x" becomes "108_0"; the field setter
        // applies the same filter.
        QCOMPARE(SocksPortScreenState::acceptedInput("1a0-8_0 x"), "108_0");
        auto screen = openScreen();
        screen->setSocks5Text("12ab34");
        QCOMPARE(screen->socks5Text(), "1234");
    }

    void fieldsStartFromTheStoreAndTheOpeningChecksWarn() {
        // The ports are stored before the screen is built, so its fields start from them.
        App().appSettings->setSOCKS4Port(2001);
        App().appSettings->setSOCKS5Port(2000);
        answerPorts(*app, {2000, 2001});
        navigator().replaceAll(QStringLiteral("/settings/socksport"));
        SocksPortScreenState screen;
        screen.attachRoute(navigator().currentRoute());
        QCOMPARE(screen.socks5Text(), "2000");
        QCOMPARE(screen.socks4Text(), "2001");
        // Until the first frame no check has run, and the port still counts as available.
        QVERIFY(screen.isSocks5Available());
        screen.firstFrameDrawn();
        QVERIFY(QTest::qWaitFor([&] { return !screen.isSocks5Available(); }, 3000));
        QVERIFY(!screen.isSocks4Available());
        // SOCKS4 is asked first.
        QCOMPARE(bodiesTo(*app, "/isportavailable"), (QList<QByteArray>{"2001", "2000"}));
        // Editing the SOCKS4 field clears its warning; the SOCKS5 warning stays.
        screen.setSocks4Text("2002");
        QVERIFY(screen.isSocks4Available());
        QVERIFY(!screen.isSocks5Available());
    }

    void rangeAndEqualityAreCheckedBeforeAnyRequest_data() {
        QTest::addColumn<QString>("socks5");
        QTest::addColumn<QString>("socks4");
        QTest::addColumn<QString>("dialog");
        // The column holds the Field enum as an int.
        QTest::addColumn<int>("focus"); // a Field
        QTest::addColumn<QString>("shownSocks5");
        QTest::newRow("SOCKS5 1079") << "1079"
                                     << "1081" << socks5Range << int(Field::Socks5Field) << "1079";
        // "0_65536" reads as 65536, out of range, and the field is rewritten as the plain number.
        QTest::newRow("SOCKS5 65536, put back plain")
            << "0_65536"
            << "1081" << socks5Range << int(Field::Socks5Field) << "65536";
        // 1080 is the lower bound and passes for SOCKS5; SOCKS4's 1079 fails.
        QTest::newRow("SOCKS4 1079") << "1080"
                                     << "1079" << socks4Range << int(Field::Socks4Field) << "1080";
        // "10_80" and "1080" both read as 1080, so they are equal; focus goes to SOCKS4 and the
        // SOCKS5 text stays as typed.
        QTest::newRow("equal") << "10_80"
                               << "1080" << equalPorts << int(Field::Socks4Field) << "10_80";
    }
    void rangeAndEqualityAreCheckedBeforeAnyRequest() {
        QFETCH(QString, socks5);
        QFETCH(QString, socks4);
        QFETCH(QString, dialog);
        QFETCH(int, focus);
        QFETCH(QString, shownSocks5);
        auto screen = openScreen();
        screen->setSocks5Text(socks5);
        screen->setSocks4Text(socks4);
        QSignalSpy focused(screen.get(), &SocksPortScreenState::focusRequested);
        QCOMPARE(confirmAndCloseDialogs(*screen), QStringList{dialog});
        // Each failed check asks for focus exactly once.
        QCOMPARE(focused.count(), 1);
        QCOMPARE(focused.at(0).at(0).toInt(), focus);
        QCOMPARE(screen->socks5Text(), shownSocks5);
        // These checks are made on the screen alone; no request reaches the service.
        QVERIFY(sentToThePorts(*app).isEmpty());
    }

    void emptyFieldDoesNothing() {
        auto screen = openScreen();
        // An unreadable field stops the confirm with no dialog and no request.
        screen->setSocks5Text("__");
        QVERIFY(confirmAndCloseDialogs(*screen).isEmpty());
        QVERIFY(sentToThePorts(*app).isEmpty());
    }

    void boundsPassAndTheServiceTakesThePorts() {
        auto screen = openScreen();
        screen->setSocks5Text("65535");
        screen->setSocks4Text("1080");
        auto run = startTask(screen->confirmButtonClicked());
        // Saving is set as soon as the run starts.
        QVERIFY(screen->isSaving());
        // A second confirm while saving ends at once, without requests.
        QVERIFY(startTask(screen->confirmButtonClicked())->finished); // a press while saving does nothing
        // A route pushed over the screen during the save must survive its close.
        navigator().push("/nodes"); // the tray opens the region list meanwhile
        QVERIFY(waitUntilFinished(run));
        // On confirm SOCKS5 is checked first, the opposite of the opening checks.
        QCOMPARE(bodiesTo(*app, "/isportavailable"), (QList<QByteArray>{"65535", "1080"}));
        // Both ports go in one save request, as strings.
        QCOMPARE(bodiesTo(*app, "/setsocksport"), QList<QByteArray>{js("{'port4':'1080','port5':'65535'}")});
        QCOMPARE(App().appSettings->getSOCKS5Port(), 65535);
        QCOMPARE(App().appSettings->getSOCKS4Port(), 1080);
        // The screen closed its own route; the one pushed over it stays.
        QCOMPARE(navigator().routeNames(), (QStringList{"/settings", "/nodes"}));
        QVERIFY(!screen->isSaving());
        // The fake service recorded no protocol violations.
        QVERIFY(app->service.violations().isEmpty());
    }

    void unavailablePortNamesItAndKeepsTheWarnings() {
        auto screen = openScreen();
        // The opening checks were answered as available; only now does 4000 become busy.
        answerPorts(*app, {4000});
        screen->setSocks5Text("3000");
        screen->setSocks4Text("4000");
        QSignalSpy saving(screen.get(), &SocksPortScreenState::savingChanged);
        QSignalSpy focused(screen.get(), &SocksPortScreenState::focusRequested);
        QCOMPARE(
            confirmAndCloseDialogs(*screen),
            QStringList{
                "Port 4000 is not available for SOCKS4. Please, choose another port in range 1080-65535."});
        // Saving goes on and then off before the dialog, so the screen is not saving while the
        // message shows.
        QCOMPARE(saving.count(), 2); // on, then off before the dialog
        QCOMPARE(focused.at(0).at(0).toInt(), int(Field::Socks4Field));
        QVERIFY(screen->isSocks4Available()); // the warning shows only the opening check
        QVERIFY(app->service.requestsTo("/setsocksport").isEmpty());
        QCOMPARE(navigator().currentRouteName(), "/settings/socksport");
    }

    // A service that does not answer is said to be silent: the port is not blamed, nor warned about.
    void silentServiceIsNamedNotThePort() {
        // The service answers only after 5 s, far beyond the shortened 200 ms timeout.
        timings().serviceStartTimeout = 200ms;
        app->service.answer("/isportavailable", "true", 200, 5s);
        auto screen = openScreen();
        // Opening checks that timed out leave both ports marked available.
        QVERIFY(screen->isSocks5Available() && screen->isSocks4Available());
        app->service.clearRequests();
        screen->setSocks5Text("3000");
        screen->setSocks4Text("4000");
        QCOMPARE(confirmAndCloseDialogs(*screen),
                 QStringList{"The Ostrel background service is not answering. Please, try again later."});
        // The run stops after the first unanswered check and does not ask about the second port.
        QCOMPARE(app->service.requestsTo("/isportavailable").size(), 1);
        QCOMPARE(navigator().currentRouteName(), "/settings/socksport");
    }

    void failedSaveKeepsTheStoredPorts() {
        auto screen = openScreen();
        // The service refuses the new ports.
        app->service.answer("/setsocksport", "false");
        screen->setSocks5Text("3000");
        screen->setSocks4Text("4000");
        QCOMPARE(confirmAndCloseDialogs(*screen), QStringList{failedToChange});
        // The stored ports keep the defaults 1080 and 1081.
        QCOMPARE(App().appSettings->getSOCKS5Port(), 1080);
        QCOMPARE(App().appSettings->getSOCKS4Port(), 1081);
        QCOMPARE(navigator().currentRouteName(), "/settings/socksport");
        QVERIFY(!screen->isSaving());
    }

    void connectedTunnelShowsTheRestartNoticeFirst() {
        // Answering the stats request with the fixture's current time makes the monitor see a live
        // tunnel.
        app->service.answer("/proxy_stats", QByteArray::number(app->clock().now().toMSecsSinceEpoch()));
        QVERIFY(app->advanceUntil([] { return !App().isDisconnected(); }, 3s));
        auto screen = openScreen();
        // The stored ports are confirmed unchanged, so any dialog comes from the connection state.
        auto run = startTask(screen->confirmButtonClicked()); // the stored ports, unchanged
        QVERIFY(app->dialogs.waitForShown(1));
        QCOMPARE(app->dialogs.top().text, socksRestartNotice);
        QVERIFY(app->settle());
        // While the notice is open, no check has been sent.
        QVERIFY(app->service.requestsTo("/isportavailable").isEmpty());
        QVERIFY(!screen->isSaving());
        QVERIFY(app->dialogs.press(0));
        QVERIFY(waitUntilFinished(run));
        // Once the notice is closed the save goes ahead with a single request.
        QCOMPARE(app->service.requestsTo("/setsocksport").size(), 1);
    }
};

OSTREL_TEST_MAIN(SocksPortScreenTest)
#include "tst_socks_port_screen.moc"
