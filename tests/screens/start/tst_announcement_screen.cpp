// The announcement screen: the list in the order received with "yyyy-MM-dd" date lines, and an empty
// card when the service gives nothing.

#include "api/api_server.h"
#include "app/navigator.h"
#include "screens/start/announcement_screen.h"
#include "support/fake_http_server.h"
#include "support/recording_crash_reporter.h"
#include "support/test_main.h"

using namespace ostrel;
using namespace ostrel::test;

namespace {

std::unique_ptr<AnnouncementScreenState> openAnnouncements() {
    navigator().replaceAll(QStringLiteral("/annonuncement"));
    auto screen = std::make_unique<AnnouncementScreenState>();
    screen->attachRoute(navigator().currentRoute());
    screen->firstFrameDrawn();
    return screen;
}

} // namespace

class AnnouncementScreenTest : public QObject {
    Q_OBJECT

    std::unique_ptr<FakeHttpServer> api;

private slots:
    void init() {
        api = std::make_unique<FakeHttpServer>();
        const QString host = api->hostAndPort();
        ApiServer::_resetForTesting(QStringList{host, host, host, host, host});
        ApiServer::_tryNextApiBaseURL(); // the plain http entry: the fake speaks no TLS
    }

    void cleanup() { api.reset(); }

    void listsTheAnnouncementsWithTheirDays() {
        api->on("POST", "/content/announcements", HttpResponse::json(R"({"success": true, "data": [
            {"date": "2021-03-05T10:00:00", "text": "New servers in Tokyo"},
            {"date": "not a date", "text": "Left out"},
            {"date": "2020-12-31T23:59:59Z", "text": "Happy new year"}]})"));
        auto screen = openAnnouncements();
        QVERIFY(QTest::qWaitFor([&] { return !screen->rows().isEmpty(); }, 3000));
        const QVariantList rows = screen->rows();
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows[0].toMap().value("text").toString(), "New servers in Tokyo");
        QCOMPARE(rows[0].toMap().value("date").toString(), "2021-03-05");
        QCOMPARE(rows[1].toMap().value("date").toString(), "2020-12-31");
        QCOMPARE(api->requestsTo("/content/announcements").size(), 1);
        QVERIFY(!api->requestsTo("/content/announcements").first().hasHeader("Authorization"));
    }

    void noAnswerLeavesTheCardEmpty() {
        api->on("POST", "/content/announcements", HttpResponse::dropped());
        RecordingCrashReporter reporter;
        auto screen = openAnnouncements();
        // Each of the ten base addresses fails and is reported; the last report ends the request.
        QVERIFY(QTest::qWaitFor([&] { return reporter.exceptions.size() == 10; }, 5000));
        QVERIFY(screen->rows().isEmpty());
    }
};

OSTREL_TEST_MAIN(AnnouncementScreenTest)
#include "tst_announcement_screen.moc"
