// The live traffic on the desktop, over the real facade against the fake background service on the fake
// clock: asked once a second only while watched and connected, totals and speeds from two readings, nothing
// shown for a service that gives no traffic; and the byte texts.

#include "app/app.h"
#include "service/traffic_meter.h"
#include "support/app_fixture.h"
#include "support/json_text.h"
#include "support/test_main.h"

using namespace ostrel;
using namespace ostrel::test;
using namespace std::chrono_literals;

class TrafficMeterTest : public QObject {
    Q_OBJECT

private slots:
    void askedOnlyWhileWatchedAndConnected() {
        AppFixture app;
        TrafficMeter &meter = *App().trafficMeter;
        app.service.answer("/traffic_stats", js("{'up':1000,'down':4000}"));
        app.advance(3s);
        QCOMPARE(app.service.requestsTo("/traffic_stats").size(), 0); // the window is not shown

        meter.setWatched(true);
        app.advance(3s);
        QCOMPARE(app.service.requestsTo("/traffic_stats").size(), 0); // not connected
        QVERIFY(!meter.reading());

        app.service.answer("/proxy_stats", QByteArray::number(app.clock().now().toMSecsSinceEpoch()));
        QVERIFY(app.advanceUntil([&] { return meter.reading().has_value(); }, 5s));
        QCOMPARE(*meter.reading(), (TrafficReading{{1000, 4000}, 0, 0}));
        app.service.answer("/traffic_stats", js("{'up':3000,'down':1028000}"));
        app.advance(1s);
        QCOMPARE(*meter.reading(), (TrafficReading{{3000, 1028000}, 2000, 1024000}));

        const qsizetype asked = app.service.requestsTo("/traffic_stats").size();
        app.advance(10s);
        QCOMPARE(app.service.requestsTo("/traffic_stats").size(), asked + 10); // once a second

        meter.setWatched(false);
        QVERIFY(!meter.reading());
        app.advance(10s);
        QCOMPARE(app.service.requestsTo("/traffic_stats").size(), asked + 10);
        QVERIFY(app.service.violations().isEmpty());
    }

    void aServiceWithoutTrafficShowsNothing() {
        AppFixture app;
        TrafficMeter &meter = *App().trafficMeter;
        app.service.answer("/proxy_stats", QByteArray::number(app.clock().now().toMSecsSinceEpoch()));
        app.service.answer("/traffic_stats", "false", 404);
        meter.setWatched(true);
        app.advance(3s);
        QVERIFY(app.service.requestsTo("/traffic_stats").size() >= 2);
        QVERIFY(!meter.reading());
    }

    void byteTexts_data() {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("nothing") << 0ll << "0 B";
        QTest::newRow("bytes") << 999ll << "999 B";
        QTest::newRow("just under a kB") << 1000ll << "0.98 kB";
        QTest::newRow("kB") << 1536ll << "1.50 kB";
        QTest::newRow("MB") << 12897485ll << "12.3 MB";
        QTest::newRow("GB") << 109521666048ll << "102 GB";
        QTest::newRow("largest") << std::numeric_limits<qint64>::max() << "8.00 EB";
    }
    void byteTexts() {
        QFETCH(qint64, bytes);
        QFETCH(QString, text);
        QCOMPARE(TrafficMeter::formatBytes(bytes), text);
    }
};

OSTREL_TEST_MAIN(TrafficMeterTest)
#include "tst_traffic_meter.moc"
