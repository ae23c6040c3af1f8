/*
 * Tests the fake clock that replaces the process clock for one scope: when and in what order
 * coroutine sleepers wake, a looping sleeper whose queued event-loop work runs during `advance`,
 * `setNow` moving the reading without waking anyone, and awaiting its sleep as a task. The helpers
 * are QCoro coroutines that suspend on `clock().sleep` and record the fake time modulo 100 000 ms,
 * so readings count up from 0 at the default start.
 */
#include "support/fake_clock.h"
#include "support/task_outcome.h"
#include "support/test_main.h"

using namespace ostrel;
using namespace std::chrono_literals;
using namespace ostrel::test;

namespace {

// Called without being awaited: it runs up to the sleep, and a later `advance` that reaches the
// due moment resumes it.
QCoro::Task<> sleepThenNote(std::chrono::milliseconds duration, QString name, QStringList *log) {
    co_await ostrel::clock().sleep(duration);
    log->append(name + QLatin1Char('@') +
                QString::number(ostrel::clock().now().toMSecsSinceEpoch() % 100'000));
}

// A monitor like the desktop one: sleep, then tick, forever; each tick posts work to the event loop.
QCoro::Task<> monitor(std::chrono::milliseconds period, QList<qint64> *ticks, int *queuedWork) {
    while (true) {
        co_await ostrel::clock().sleep(period);
        ticks->append(ostrel::clock().now().toMSecsSinceEpoch() % 100'000);
        QMetaObject::invokeMethod(
            qApp, [queuedWork] { ++*queuedWork; }, Qt::QueuedConnection);
    }
}

} // namespace

class TestFakeClock : public QObject {
    Q_OBJECT

private slots:
    void installsItselfForItsScope() {
        {
            ScopedFakeClock fake;
            QCOMPARE(ostrel::clock().now(), FakeClock::defaultStart());
            fake.setNow(QDateTime::fromMSecsSinceEpoch(42, QTimeZone::utc()));
            QCOMPARE(ostrel::clock().now().toMSecsSinceEpoch(), 42);
        }
        // Outside the scope the real clock is back, within a minute of system time.
        QVERIFY(qAbs(ostrel::clock().now().toMSecsSinceEpoch() - QDateTime::currentMSecsSinceEpoch()) <
                60'000);
    }

    void wakesDueSleepersInOrderAtTheirDueMoments() {
        ScopedFakeClock fake;
        QStringList log;
        sleepThenNote(300ms, "c", &log);
        sleepThenNote(100ms, "a", &log);
        sleepThenNote(300ms, "d", &log); // same moment as c: after c, which fell asleep first
        sleepThenNote(200ms, "b", &log);
        sleepThenNote(500ms, "late", &log);
        // 299 ms passes the 100 and 200 ms moments but stops 1 ms short of c and d.
        fake.advance(299ms);
        QCOMPARE(log, QStringList({"a@100", "b@200"}));
        fake.advance(1ms);
        QCOMPARE(log, QStringList({"a@100", "b@200", "c@300", "d@300"}));
        // Only "late", due at 500 ms, is still asleep.
        QCOMPARE(fake.sleeperCount(), 1);
        QCOMPARE(ostrel::clock().now().toMSecsSinceEpoch() % 100'000, 300);
    }

    void aLoopingSleeperTicksOncePerPeriodAndItsQueuedWorkRuns() {
        ScopedFakeClock fake;
        QList<qint64> ticks;
        int queuedWork = 0;
        monitor(1s, &ticks, &queuedWork);
        // 3500 ms crosses 1000, 2000 and 3000, giving three ticks. queuedWork reaching 3 shows
        // that `advance` lets the event loop run the posted lambdas.
        fake.advance(3500ms);
        QCOMPARE(ticks, QList<qint64>({1000, 2000, 3000}));
        QCOMPARE(queuedWork, 3);
        // 500 ms more reaches 4000, the fourth tick.
        fake.advance(500ms);
        QCOMPARE(ticks.size(), 4);
    }

    void setNowMovesTheReadingButWakesNobody() {
        ScopedFakeClock fake;
        QStringList log;
        sleepThenNote(1s, "x", &log);
        fake.setNow(fake.now().addSecs(3600));
        QVERIFY(log.isEmpty());
        fake.advance(0ms); // the sleeper's due moment has passed now
        QCOMPARE(log.size(), 1);
    }

    void aFinishedTaskCanBeAwaited() {
        ScopedFakeClock fake;
        // `startTask` records in `outcome` when the task finishes and whether it threw.
        auto outcome = startTask(fake.sleep(10s));
        QVERIFY(!outcome->finished);
        fake.advance(10s);
        QVERIFY(outcome->finished);
        QVERIFY(!outcome->error);
    }
};

OSTREL_TEST_MAIN(TestFakeClock)
#include "tst_fake_clock.moc"
