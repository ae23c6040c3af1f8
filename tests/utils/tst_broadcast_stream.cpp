/*
 * Tests BroadcastStream as its listeners see it. A value passed to add reaches listeners only when
 * pending events run, never inside add, and only listeners registered at the time of add receive
 * it. Each test registers callbacks through listen with a context object, keeps the returned
 * Subscription, adds values, then calls runPendingEvents before checking what was collected.
 * Calling cancel, destroying the Subscription or deleting the context each drops deliveries
 * already queued. Further tests cover replay of the current value to a first listener through
 * replayToFirstListener, and add throwing once the stream is closed.
 */
#include "support/fake_clock.h"
#include "support/test_main.h"
#include "utils/broadcast_stream.h"

using namespace ostrel;
using ostrel::test::runPendingEvents;

class TestBroadcastStream : public QObject {
    Q_OBJECT

private slots:
    // Both values are delivered in the same runPendingEvents, yet late gets only 2: the set of
    // receivers is fixed when add is called, not when delivery runs.
    void deliversOnALaterTurnToListenersPresentWhenAdded() {
        BroadcastStream<int> stream;
        QList<int> early, late;
        const Subscription first = stream.listen(this, [&](const int &value) { early.append(value); });
        stream.add(1);
        QVERIFY(early.isEmpty()); // never inside add
        const Subscription second = stream.listen(this, [&](const int &value) { late.append(value); });
        stream.add(2);
        runPendingEvents();
        QCOMPARE(early, QList<int>({1, 2}));
        QCOMPARE(late, QList<int>({2}));
    }

    void cancellingDropsDeliveriesAlreadyQueued() {
        BroadcastStream<int> stream;
        QList<int> received;
        Subscription subscription = stream.listen(this, [&](const int &value) { received.append(value); });
        stream.add(1);
        // Cancelling after add(1) but before events run removes the queued 1 as well, and leaves
        // the stream with no listener.
        subscription.cancel();
        stream.add(2);
        runPendingEvents();
        QVERIFY(received.isEmpty());
        QVERIFY(!stream.hasListener());
    }

    void endsWithTheSubscriptionOrTheContext() {
        BroadcastStream<int> stream;
        int received = 0;
        {
            // The Subscription is destroyed at the end of this block, before any add, so this
            // listener never counts anything.
            const Subscription dropped = stream.listen(this, [&](const int &) { ++received; });
        }
        auto *context = new QObject;
        const Subscription kept = stream.listen(context, [&](const int &) { ++received; });
        stream.add(1);
        // Deleting the context after add(1) queued a delivery drops that delivery; received
        // staying 0 shows that neither listener ran.
        delete context;
        runPendingEvents();
        QCOMPARE(received, 0);
        QVERIFY(!stream.hasListener());
    }

    void aListenerMayCancelItselfWhileRunning() {
        BroadcastStream<int> stream;
        QList<int> received;
        // Declared before listen so the lambda can capture it by reference and cancel from inside
        // its own callback.
        Subscription subscription;
        subscription = stream.listen(this, [&](const int &value) {
            received.append(value);
            subscription.cancel();
        });
        stream.add(1);
        // Both values are queued before any runs; the first callback cancels, so the queued 2 is
        // dropped and received holds only 1.
        stream.add(2);
        runPendingEvents();
        QCOMPARE(received, QList<int>({1}));
    }

    void replaysTheCurrentValueOnlyToAFirstListener() {
        BroadcastStream<QString> stream;
        QString current = QStringLiteral("Disconnected");
        // A getter rather than a value, so a later first listener replays whatever current holds
        // at that time.
        stream.replayToFirstListener([&] { return current; });
        QStringList first, second, third;

        Subscription firstSub = stream.listen(this, [&](const QString &value) { first.append(value); });
        Subscription secondSub = stream.listen(this, [&](const QString &value) { second.append(value); });
        runPendingEvents();
        QCOMPARE(first, QStringList({"Disconnected"}));
        QVERIFY(second.isEmpty()); // joined while the first still listened

        current = QStringLiteral("Connected");
        // second joined after the replay, so it sees only values added from now on.
        stream.add(current);
        runPendingEvents();
        QCOMPARE(second, QStringList({"Connected"}));

        firstSub.cancel();
        secondSub.cancel();
        // No listener left: the next one is a first listener again.
        const Subscription thirdSub = stream.listen(this, [&](const QString &value) { third.append(value); });
        runPendingEvents();
        QCOMPARE(third, QStringList({"Connected"}));
    }

    void aClosedStreamRefusesValues() {
        BroadcastStream<int> stream;
        int received = 0;
        const Subscription subscription = stream.listen(this, [&](const int &) { ++received; });
        stream.add(1);
        stream.close();
        // add after close throws std::logic_error, and received staying 0 shows that close also
        // dropped the 1 queued before it.
        QVERIFY_THROWS_EXCEPTION(std::logic_error, stream.add(2));
        runPendingEvents();
        QCOMPARE(received, 0);
    }
};

OSTREL_TEST_MAIN(TestBroadcastStream)
#include "tst_broadcast_stream.moc"
