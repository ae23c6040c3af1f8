// The advertisement screen: the count-down of its close button, back refused while counting, a tap on
// the picture opening the link, and the show date stored at once.

#include "app/app.h"
#include "app/navigator.h"
#include "screens/start/ad_screen.h"
#include "support/app_fixture.h"
#include "support/recording_url_opener.h"
#include "support/task_outcome.h"
#include "support/test_main.h"

using namespace ostrel;
using namespace ostrel::test;
using namespace std::chrono_literals;

namespace {

SplashScreenAd advertisement(std::optional<qint64> hideDelay, std::optional<QString> redirectUrl) {
    // Only the image URL's text is compared. The 3600 s interval is what makes the ad no longer
    // due right after it has been shown.
    return SplashScreenAd{.imageUrl = QStringLiteral("http://127.0.0.1:9/ad.png"),
                          .redirectUrl = std::move(redirectUrl),
                          .hideDelayInSec = hideDelay,
                          .presentNotMoreOftenThenInSec = 3600};
}

// The advertisement over the main screen, its first frame drawn.
std::unique_ptr<AdScreenState> showAd() {
    navigator().replaceAll(QStringLiteral("/main"));
    // The ad is pushed over /main, so closing it pops back to /main.
    navigator().push(QStringLiteral("/ad"));
    auto screen = std::make_unique<AdScreenState>();
    // The route is attached before the first frame, because the count-down starts from
    // firstFrameDrawn.
    screen->attachRoute(navigator().currentRoute());
    screen->firstFrameDrawn();
    return screen;
}

} // namespace

class AdScreenTest : public QObject {
    Q_OBJECT

    std::unique_ptr<AppFixture> app;

    // awaitTask blocks until the save completes, so a screen constructed next reads the new ad.
    void store(const SplashScreenAd &ad) { awaitTask(App().appSettings->saveSplashScreenAd(ad)); }

    // The captions from the first frame on, one per second until the count-down ends (at most `limit`).
    QStringList captions(AdScreenState &screen, int limit = 12) {
        // The first caption is taken before the fake clock moves at all.
        QStringList seen{screen.closeText()};
        // The limit stops a count-down that never enables the close button, so the test fails
        // instead of looping forever.
        while (!screen.isCloseEnabled() && seen.size() < limit) {
            app->clock().advance(1s);
            seen << screen.closeText();
        }
        return seen;
    }

private slots:
    void init() {
        app = std::make_unique<AppFixture>();
        QVERIFY(app->isStarted());
    }

    void cleanup() { app.reset(); }

    void countsDownFromTheStoredDelay() {
        store(advertisement(5, std::nullopt));
        AdScreenState screen;
        // A screen with no route and no first frame has not started counting.
        QCOMPARE(screen.closeText(), "CLOSE"); // until the first frame
        QCOMPARE(screen.imageUrl(), "http://127.0.0.1:9/ad.png");

        auto shown = showAd();
        // With a 5 s delay there are five one-second captions, then CLOSE: six entries in all,
        // after five clock advances.
        QCOMPARE(captions(*shown), (QStringList{"5 SEC", "4 SEC", "3 SEC", "2 SEC", "1 SEC", "CLOSE"}));
        QVERIFY(shown->isCloseEnabled());
        shown->closeButtonTapped();
        QCOMPARE(navigator().currentRouteName(), "/main");
    }

    void aDelayBeyondTheCounterStopsAtItsEnd() {
        // The value 2^32 + 5 would become 5 if narrowed to int. The expected maximum shows the
        // value is clamped instead.
        store(advertisement((qint64(1) << 32) + 5, std::nullopt));
        AdScreenState screen;
        QCOMPARE(screen.secondsLeft(), std::numeric_limits<int>::max());
    }

    void noDelayIsUsableAtOnce() {
        store(advertisement(0, std::nullopt));
        auto screen = showAd();
        // A zero delay still shows "0 SEC" on the first frame, but the button is already enabled.
        QCOMPARE(screen->closeText(), "0 SEC");
        QVERIFY(screen->isCloseEnabled());
        app->clock().advance(1s);
        QCOMPARE(screen->closeText(), "CLOSE");
        app->clock().advance(3s);
        QCOMPARE(screen->closeText(), "CLOSE");
    }

    void backIsRefusedWhileCountingButThePictureOpensTheLink() {
        RecordingUrlOpener opener;
        store(advertisement(5, QStringLiteral("https://example.org/offer")));
        auto screen = showAd();
        app->clock().advance(2s);
        // After 2 s of a 5 s delay, back is refused and the route does not change.
        QVERIFY(!screen->back());
        QCOMPARE(navigator().currentRouteName(), "/ad");
        QVERIFY(opener.opened.isEmpty());

        // The disabled close button acts as the picture.
        screen->closeButtonTapped();
        // While the button is disabled, the tap opens the ad's link and also closes the ad.
        QCOMPARE(opener.opened, QList<QUrl>{QUrl("https://example.org/offer")});
        QCOMPARE(navigator().currentRouteName(), "/main");
        QVERIFY(!screen->isShown());
        // The count-down of a closed screen changes nothing.
        app->clock().advance(5s);
        // The caption stays frozen where the closing left it: 5 s minus the 2 s elapsed gives "3
        // SEC".
        QCOMPARE(screen->closeText(), "3 SEC");
    }

    void backIsAllowedAfterTheCountDown() {
        store(advertisement(1, std::nullopt));
        auto screen = showAd();
        app->clock().advance(1s);
        // Once the 1 s delay has run out, back is accepted and pops to /main.
        QVERIFY(screen->back());
        QCOMPARE(navigator().currentRouteName(), "/main");
    }

    void pictureWithoutLinkOnlyCloses() {
        RecordingUrlOpener opener;
        // An empty string, not nullopt, is treated as having no link.
        store(advertisement(5, QString()));
        auto screen = showAd();
        screen->pictureTapped();
        QVERIFY(opener.opened.isEmpty());
        QCOMPARE(navigator().currentRouteName(), "/main");
    }

    void showDateIsStoredAtOnce() {
        store(advertisement(5, std::nullopt));
        // Nothing is stored yet, so the ad counts as due.
        QVERIFY(!App().appSettings->getSplashScreenAdLastShowDate());
        QVERIFY(App().shouldShowSplashScreenAd());
        auto screen = showAd();
        // Saving the date is asynchronous, so it is polled for up to 2000 ms.
        QVERIFY(QTest::qWaitFor([] { return App().appSettings->getSplashScreenAdLastShowDate().has_value(); },
                                2000));
        // The stored date equals the fake clock's current time, to the millisecond.
        QCOMPARE(App().appSettings->getSplashScreenAdLastShowDate()->toMSecsSinceEpoch(),
                 app->clock().now().toMSecsSinceEpoch());
        // Within the 3600 s interval, the ad is no longer due.
        QVERIFY(!App().shouldShowSplashScreenAd());
    }
};

OSTREL_TEST_MAIN(AdScreenTest)
#include "tst_ad_screen.moc"
