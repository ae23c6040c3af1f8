/*
 * Tests EventBus delivery of AppEvent kinds. on<T> subscribes to one event type, and on without a
 * type receives every kind in the order fired. fire only queues delivery, which runs in
 * runPendingEvents, so a listener added after an event was fired never sees it. destroy makes
 * later fire calls throw std::logic_error.
 */
#include "app/events.h"
#include "support/fake_clock.h"
#include "support/test_main.h"

using namespace ostrel;
using ostrel::test::runPendingEvents;

class TestEventBus : public QObject {
    Q_OBJECT

private slots:
    void aTypedListenerReceivesOnlyItsKind() {
        EventBus bus;
        int updates = 0;
        const Subscription subscription =
            bus.on<AccountUpdatedEvent>(this, [&](const AccountUpdatedEvent &) { ++updates; });
        // The two other kinds are fired first and filtered out by type, so the count ends at 1,
        // not 3.
        bus.fire(AccountUpgradedEvent{});
        bus.fire(NewVersionAvailableEvent(nullptr));
        bus.fire(AccountUpdatedEvent{});
        runPendingEvents();
        QCOMPARE(updates, 1);
    }

    void theUnrestrictedListenerReceivesAllKindsInOrder() {
        EventBus bus;
        QStringList kinds;
        // The untyped listener tells kinds apart with dynamic_cast; the resulting list shows that
        // delivery keeps the order of fire.
        const Subscription subscription = bus.on(this, [&](const AppEvent &event) {
            if (dynamic_cast<const AccountUpdatedEvent *>(&event)) kinds << "updated";
            if (dynamic_cast<const AccountUpgradedEvent *>(&event)) kinds << "upgraded";
            if (dynamic_cast<const NewVersionAvailableEvent *>(&event)) kinds << "new version";
        });
        bus.fire(AccountUpdatedEvent{});
        bus.fire(AccountUpgradedEvent{});
        bus.fire(NewVersionAvailableEvent(nullptr));
        runPendingEvents();
        QCOMPARE(kinds, QStringList({"updated", "upgraded", "new version"}));
    }

    void listenersRunAfterFireReturnedAndMissEarlierEvents() {
        EventBus bus;
        bus.fire(AccountUpdatedEvent{}); // nobody listens: dropped
        int updates = 0;
        const Subscription subscription =
            bus.on<AccountUpdatedEvent>(this, [&](const AccountUpdatedEvent &) { ++updates; });
        runPendingEvents();
        QCOMPARE(updates, 0);
        bus.fire(AccountUpdatedEvent{});
        // fire returned without calling the listener; the count changes only once pending events
        // run.
        QCOMPARE(updates, 0);
        runPendingEvents();
        QCOMPARE(updates, 1);
    }

    void aDestroyedBusRefusesEvents() {
        EventBus bus;
        bus.destroy();
        QVERIFY_THROWS_EXCEPTION(std::logic_error, bus.fire(AccountUpdatedEvent{}));
    }
};

OSTREL_TEST_MAIN(TestEventBus)
#include "tst_event_bus.moc"
