// The latency prober against local ports: the time a connection takes to open, refused and silent ports
// as unreachable (the silent one once the time-out passes on the clock), never more than eight
// connections opening at once, results only after the call, and local targets left alone unless allowed.

#include "platform/timings.h"
#include "service/latency_prober.h"
#include "support/fake_clock.h"
#include "support/tcp_ports.h"
#include "support/test_main.h"

#include <QMap>

using namespace ostrel;
using namespace ostrel::test;
using namespace std::chrono_literals;

namespace {

// Every result of a prober, by target index.
struct Results {
    explicit Results(LatencyProber &prober) {
        QObject::connect(&prober, &LatencyProber::measured,
                         [this](int index, Latency latency) { byIndex.insert(index, latency); });
        QObject::connect(&prober, &LatencyProber::finished, [this] { ++finished; });
    }
    QMap<int, Latency> byIndex;
    int finished = 0;
};

LatencyTarget local(quint16 port) {
    return {QStringLiteral("127.0.0.1"), port};
}

} // namespace

class LatencyProberTest : public QObject {
    Q_OBJECT

private slots:
    void measuresOpeningTimesAndTellsUnreachablePorts() {
        ScopedFakeClock clock;
        OpenPort quick;
        FullQueuePort late;
        FullQueuePort silent;
        LatencyProber prober;
        Results results(prober);
        prober.measure({local(quick.port()),
                        local(closedPort()),
                        local(silent.port()),
                        local(late.port()),
                        {QStringLiteral("127.0.0.1"), 70000}},
                       LatencyProber::LocalTargets::Probe);
        // Once the quick answers are in, the late port's first attempt has been turned away.
        QVERIFY(QTest::qWaitFor([&] { return results.byIndex.contains(0) && results.byIndex.contains(1); }));
        late.letIn();
        QVERIFY(QTest::qWaitFor([&] { return results.byIndex.size() == 4; }, 5000));

        QVERIFY(results.byIndex.value(0).has_value());
        QCOMPARE(results.byIndex.value(1), std::nullopt); // refused
        QVERIFY(!results.byIndex.contains(2));            // still waiting for its time-out
        QVERIFY(*results.byIndex.value(3) >= 500ms);      // got in on the retry, a second later
        QVERIFY(*results.byIndex.value(0) < *results.byIndex.value(3));
        QCOMPARE(results.byIndex.value(4), std::nullopt); // no such port
        QCOMPARE(results.finished, 0);

        clock.advance(timings().nodeProbeTimeout);
        QCOMPARE(results.byIndex.value(2), std::nullopt);
        QCOMPARE(results.finished, 1);
        QVERIFY(!prober.isMeasuring());
    }

    // Twelve silent ports: if all opened at once, one time-out would end them all.
    void neverMoreThanEightOpenAtOnce() {
        ScopedFakeClock clock;
        FullQueuePort silent;
        LatencyProber prober;
        Results results(prober);
        prober.measure(QList<LatencyTarget>(12, local(silent.port())), LatencyProber::LocalTargets::Probe);
        runPendingEvents();
        QCOMPARE(results.byIndex.size(), 0);

        clock.advance(timings().nodeProbeTimeout);
        QCOMPARE(results.byIndex.keys(), (QList<int>{0, 1, 2, 3, 4, 5, 6, 7}));
        clock.advance(timings().nodeProbeTimeout);
        QCOMPARE(results.byIndex.size(), 12);
        QCOMPARE(results.finished, 1);
    }

    // Targets that fail at once still answer on later turns of the event loop: a long list of them neither
    // answers inside the call nor nests one probe's end inside the next one's start.
    void targetsFailingAtOnceAnswerLater() {
        LatencyProber prober;
        Results results(prober);
        constexpr int count = 100000;
        QSignalSpy finished(&prober, &LatencyProber::finished);
        prober.measure(QList<LatencyTarget>(count, local(0)), LatencyProber::LocalTargets::Probe);
        QCOMPARE(results.byIndex.size(), 0);
        QVERIFY(finished.wait(20000));
        QCOMPARE(results.byIndex.size(), count);
        QCOMPARE(results.byIndex.value(count - 1), std::nullopt);
    }

    // A node list naming this computer or the local network (by address or by a name that resolves there)
    // gets no connection from the client, unless local targets are allowed (the sandbox).
    void localTargetsAreLeftAloneUnlessAllowed() {
        ScopedFakeClock clock;
        OpenPort open;
        const QList<LatencyTarget> targets{local(open.port()),
                                           {QStringLiteral("localhost"), open.port()},
                                           {QStringLiteral("::ffff:127.0.0.1"), open.port()},
                                           {QStringLiteral("0.0.0.0"), open.port()},
                                           {QStringLiteral("10.1.2.3"), 22},
                                           {QStringLiteral("172.20.0.1"), 22},
                                           {QStringLiteral("192.168.1.1"), 80},
                                           {QStringLiteral("169.254.169.254"), 80},
                                           {QStringLiteral("fe80::1"), 22},
                                           {QStringLiteral("fd00::1"), 22}};
        LatencyProber prober;
        Results skipped(prober);
        prober.measure(targets, LatencyProber::LocalTargets::Skip);
        QVERIFY(QTest::qWaitFor([&] { return skipped.finished == 1; }, 5000));
        for (int index = 0; index < targets.size(); ++index)
            QVERIFY2(skipped.byIndex.value(index) == std::nullopt, qPrintable(targets[index].host));

        LatencyProber allowed;
        Results probed(allowed);
        allowed.measure({targets.first()}, LatencyProber::LocalTargets::Probe);
        QVERIFY(QTest::qWaitFor([&] { return probed.finished == 1; }, 5000));
        QVERIFY(probed.byIndex.value(0).has_value());
    }

    // The region list is closed while measuring: the prober goes without a word, and its time-out, when it
    // passes, ends the wait it left on the clock without touching the gone prober.
    void aProberGoneWhileMeasuringIsLeftAlone() {
        ScopedFakeClock clock;
        FullQueuePort silent;
        auto prober = std::make_unique<LatencyProber>();
        Results results(*prober);
        prober->measure({local(silent.port())}, LatencyProber::LocalTargets::Probe);
        runPendingEvents();
        QCOMPARE(clock.sleeperCount(), 1);
        prober.reset();
        clock.advance(timings().nodeProbeTimeout);
        QCOMPARE(clock.sleeperCount(), 0);
        QCOMPARE(results.byIndex.size(), 0);
        QCOMPARE(results.finished, 0);
    }
};

OSTREL_TEST_MAIN(LatencyProberTest)
#include "tst_latency_prober.moc"
