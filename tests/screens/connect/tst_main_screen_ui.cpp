// End to end through the real window: from the main screen the user picks a region, connects against
// the fake background service until the disconnect caption and a running time show, and disconnects.
// The region list is also searched from the keyboard alone.

#include "app/app.h"
#include "app/app_settings.h"
#include "app/navigator.h"
#include "platform/timings.h"
#include "support/app_fixture.h"
#include "support/object_names.h"
#include "support/recording_url_opener.h"
#include "support/task_outcome.h"
#include "support/test_main.h"
#include "support/ui_harness.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

using namespace ostrel;
using namespace ostrel::test;
using namespace std::chrono_literals;

namespace {

// Signs in with `nodes` offered, shows the main screen and opens the region list from its button.
bool openRegionList(AppFixture &app, UiHarness &ui, const QList<VpnNode> &nodes) {
    // The sign-in and the node list stub are set up before the window starts. Each step
    // short-circuits, so the helper returns false at the first failed step.
    app.signIn(AppFixture::account());
    app.api.on("GET", "/nodes/list", HttpResponse::json(AppFixture::nodeListReply(nodes)));
    if (!ui.start()) return false;
    navigator().replaceAll(QStringLiteral("/main"));
    return ui.waitForRoute(QStringLiteral("/main")) && ui.click(names::mainScreen::regionButton) &&
           ui.waitForRoute(QStringLiteral("/nodes"));
}

} // namespace

class MainScreenUiTest : public QObject {
    Q_OBJECT

private slots:
    // A short desktop monitor period lets the window follow the fake service's stats answers
    // within the harness's waits.
    void initTestCase() { timings().desktopMonitorPeriod = 200ms; }

    // Each test gets the default ad count-down tick back, because one test stretches it to 60 s.
    void cleanup() { timings().adCountdownTick = Timings{}.adCountdownTick; }

    void pickARegionConnectAndDisconnect() {
        // The window's running time and the service monitor follow the computer's clock.
        AppFixture app({.time = AppFixture::RealTime});
        QVERIFY(app.isStarted());
        app.signIn(AppFixture::account());
        app.api.on("GET", "/nodes/list",
                   HttpResponse::json(AppFixture::nodeListReply({AppFixture::node("us-1", "New York", "US"),
                                                                 AppFixture::node("at-1", "Vienna", "AT")})));
        app.api.on("POST", "/account/proxytoken2",
                   HttpResponse::json(R"({"success": true, "data": {"proxyToken": "pt-1"}})"));
        app.api.on("POST", "/account",
                   HttpResponse::json(R"({"success": true, "account": {"uid": "u1", "type": "free"}})"));
        // The reference is taken for the wait lambdas below.
        FakeBackgroundService &service = app.service;

        UiHarness ui;
        QVERIFY(ui.start());
        navigator().replaceAll(QStringLiteral("/main"));
        QVERIFY(ui.waitForRoute(QStringLiteral("/main")));
        QCOMPARE(ui.text(names::mainScreen::connectButton), "CONNECT VPN");
        QCOMPARE(ui.text(names::mainScreen::regionName), "Please, select a region");

        QVERIFY(ui.click(names::mainScreen::regionButton));
        QVERIFY(ui.waitForRoute(QStringLiteral("/nodes")));
        // Row 1 is the second node in the reply, Vienna. Clicking it closes the list and makes
        // "at-1" the selected node.
        QVERIFY(ui.waitForItem(names::nodes::row(1)));
        QVERIFY(ui.click(names::nodes::row(1)));
        QVERIFY(ui.waitForRoute(QStringLiteral("/main")));
        QCOMPARE(ui.text(names::mainScreen::regionName), "Vienna");
        QCOMPARE(App().selectedNode->idname, "at-1");

        QVERIFY(ui.click(names::mainScreen::connectButton));
        QVERIFY(ui.waitUntil([&] { return !service.requestsTo("/enable_proxy").isEmpty(); }));
        // The reported start time is 5 s before the real clock. The regex allows 05 to 09 seconds,
        // to cover the delay before the text is read.
        const qint64 started = QDateTime::currentMSecsSinceEpoch() - 5000;
        service.answer("/proxy_stats", QByteArray::number(started));
        QVERIFY(ui.waitUntil([&] { return ui.text(names::mainScreen::connectButton) == "DISCONNECT VPN"; }));
        QVERIFY(ui.find(names::mainScreen::statsRow)->isVisible());
        const QString shownTime = ui.text(names::mainScreen::durationText);
        QVERIFY2(QRegularExpression("^00:00:0[5-9]$").match(shownTime).hasMatch(), qPrintable(shownTime));
        QVERIFY(ui.waitUntil([&] { return ui.text(names::mainScreen::durationText) != shownTime; },
                             3000));                                     // the time runs
        QVERIFY(!ui.find(names::mainScreen::downloadText)->isVisible()); // no traffic columns on a desktop

        QVERIFY(ui.click(names::mainScreen::connectButton));
        QVERIFY(ui.waitUntil([&] { return !service.requestsTo("/disable_proxy").isEmpty(); }));
        // Answering "false" to the stats poll means the proxy has stopped, so the caption returns
        // to "CONNECT VPN" and the stats row is hidden.
        service.answer("/proxy_stats", "false");
        QVERIFY(ui.waitUntil([&] { return ui.text(names::mainScreen::connectButton) == "CONNECT VPN"; }));
        QVERIFY(!ui.find(names::mainScreen::statsRow)->isVisible());
        // The fake service records requests it did not expect. None is allowed over the whole
        // connect and disconnect.
        QVERIFY(service.violations().isEmpty());
    }

    // Markup in the service's texts (the footer, an announcement) is shown as it stands: drawn as rich text,
    // an <img> in it would make the client fetch that address.
    void serviceTextsShowTheirMarkup() {
        AppFixture app;
        app.signIn(AppFixture::account());
        // The markup contains an image pointing at a local address. With plain text it is shown as
        // characters, so nothing is fetched.
        const QString markup = QStringLiteral("<img src='http://127.0.0.1:9/beacon.png'><b>Hello</b>");
        QVERIFY(waitUntilFinished(
            startTask(App().appSettings->saveMainScreenText(MainScreenText{.text = markup}))));
        const QJsonObject announcement{{"date", "2021-03-05T10:00:00"}, {"text", markup}};
        const QJsonObject reply{{"success", true}, {"data", QJsonArray{announcement}}};
        app.api.on("POST", "/content/announcements", HttpResponse::json(QJsonDocument(reply).toJson()));

        UiHarness ui;
        QVERIFY(ui.start());
        navigator().replaceAll(QStringLiteral("/main"));
        QVERIFY(ui.waitForRoute(QStringLiteral("/main")));
        QVERIFY(ui.waitUntil([&] { return ui.text(names::mainScreen::footerText) == markup; }));
        // Matching text alone would not prove this: the footer must also be set to plain text
        // format.
        QCOMPARE(ui.find(names::mainScreen::footerText)->property("textFormat").toInt(), int(Qt::PlainText));
        // The route name is used as the navigator registers it.
        QVERIFY(navigator().push(QStringLiteral("/annonuncement")));
        QVERIFY(ui.waitForItem(names::announcement::text(0)));
        QCOMPARE(ui.text(names::announcement::text(0)), markup);
        QCOMPARE(ui.find(names::announcement::text(0))->property("textFormat").toInt(), int(Qt::PlainText));
    }

    void anEmptyRegionListShowsAnEmptyCard() {
        AppFixture app;
        QVERIFY(app.isStarted());
        UiHarness ui;
        QVERIFY(openRegionList(app, ui, {}));
        // The card is only measured after the progress indicator has gone, that is, once the empty
        // reply has been handled.
        QVERIFY(ui.waitUntil([&] { return !ui.find(names::nodes::progress)->isVisible(); }));
        // An empty list still gets a card at least 60 units high instead of collapsing.
        QVERIFY(ui.find(names::nodes::card)->height() >= 60);
    }

    // The keyboard starts in the search field; Esc empties it, then goes back; Enter takes the one match.
    void searchingTheRegionListFromTheKeyboard() {
        AppFixture app;
        QVERIFY(app.isStarted());
        UiHarness ui;
        QVERIFY(openRegionList(
            app, ui, {AppFixture::node("us-1", "New York", "US"), AppFixture::node("at-1", "Vienna", "AT")}));
        QVERIFY(ui.waitForItem(names::nodes::row(1)));
        QVERIFY(ui.find(names::kit::fieldInput(names::nodes::searchField))->hasActiveFocus());

        // Sends each character as its own key click to the window, the way typing reaches the
        // focused search field.
        const auto typeKeys = [&](const char *keys) {
            for (const char *key = keys; *key; ++key)
                QTest::keyClick(ui.window(), *key);
        };
        typeKeys("vie");
        // "vie" matches Vienna only, so row 1 disappears and Vienna moves to row 0.
        QVERIFY(ui.waitUntil(
            [&] { return !ui.find(names::nodes::row(1)) && ui.text(names::nodes::name(0)) == "Vienna"; }));
        // The first Esc only clears the search and brings both rows back. The second one, below,
        // leaves the list without choosing a node.
        QTest::keyClick(ui.window(), Qt::Key_Escape);
        QVERIFY(ui.waitForItem(names::nodes::row(1)));
        QCOMPARE(ui.text(names::kit::fieldInput(names::nodes::searchField)), QString());
        QCOMPARE(navigator().currentRouteName(), "/nodes");
        QTest::keyClick(ui.window(), Qt::Key_Escape);
        QVERIFY(ui.waitForRoute(QStringLiteral("/main")));
        QVERIFY(!App().hasSelectedNode());

        QVERIFY(ui.click(names::mainScreen::regionButton));
        QVERIFY(ui.waitForRoute(QStringLiteral("/nodes")));
        QVERIFY(ui.waitForItem(names::nodes::row(1)));
        // "york" leaves New York as the only row. Return takes that single match, so it becomes
        // the selected region.
        typeKeys("york");
        QVERIFY(ui.waitUntil([&] { return !ui.find(names::nodes::row(1)); }));
        QTest::keyClick(ui.window(), Qt::Key_Return);
        QVERIFY(ui.waitForRoute(QStringLiteral("/main")));
        QCOMPARE(ui.text(names::mainScreen::regionName), "New York");
    }

    void advertisementRefusesBackWhileCountingAndOpensItsLink() {
        AppFixture app({.time = AppFixture::RealTime});
        QVERIFY(app.isStarted());
        RecordingUrlOpener opener;
        timings().adCountdownTick = 60s; // the count-down stays where it is while the test looks
        // The advertisement has no image but has a link, and it counts down from 3 seconds.
        awaitTask(App().appSettings->saveSplashScreenAd(
            SplashScreenAd{.imageUrl = QString(),
                           .redirectUrl = QStringLiteral("https://example.org/offer"),
                           .hideDelayInSec = 3}));

        UiHarness ui;
        QVERIFY(ui.start());
        navigator().replaceAll(QStringLiteral("/main"));
        QVERIFY(ui.waitForRoute(QStringLiteral("/ad"))); // due: never shown before
        QVERIFY(ui.waitUntil([&] { return ui.text(names::ad::closeText) == "3 SEC"; }));
        // While the count-down is still running, Esc is ignored and "/ad" stays on top.
        QTest::keyClick(ui.window(), Qt::Key_Escape);
        QTest::qWait(100);
        QCOMPARE(navigator().currentRouteName(), "/ad");

        // Clicking the picture opens the link through the recording opener and closes the
        // advertisement.
        QVERIFY(ui.click(names::ad::picture));
        // The main screen, which the advertisement covered while it was still fading in, shows whole again.
        QVERIFY(ui.waitForRoute(QStringLiteral("/main")));
        // The main page must be back at full opacity and not stuck partly faded.
        QCOMPARE(ui.find(names::shell::page("/main"))->opacity(), 1.0);
        QCOMPARE(opener.opened, QList<QUrl>{QUrl("https://example.org/offer")});
    }
};

OSTREL_TEST_MAIN(MainScreenUiTest)
#include "tst_main_screen_ui.moc"
