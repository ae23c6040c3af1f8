/*
 * Keeps a virtual "now" and a map of suspended coroutines ordered by due millisecond, then by the
 * order they fell asleep. `sleep` suspends on an Awaiter that enters the map only once it is
 * actually suspended. `advance` takes entries off the front up to its target, moves "now" to each
 * one's due moment, resumes it and drains the event loop. The clock and its awaiters clear each
 * other's links on destruction, so neither touches the other afterwards.
 */
#include "support/fake_clock.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QThread>

namespace ostrel::test {

struct FakeClock::Awaiter {
    FakeClock *clock;
    qint64 dueMs;
    SleeperKey key{};
    std::coroutine_handle<> sleeper{};

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> handle) {
        sleeper = handle;
        // The sequence number breaks ties: two sleepers due at the same millisecond wake in the
        // order they suspended.
        key = {dueMs, clock->m_sleepCount++};
        clock->m_sleepers.emplace(key, this);
    }
    void await_resume() const noexcept {}
    // A frame destroyed while asleep must not stay on the list.
    ~Awaiter() {
        // `clock` is null once `advance` has taken this entry out or the clock died first, so only
        // a still-listed sleeper erases itself.
        if (clock) clock->forget(key);
    }
};

FakeClock::FakeClock(QDateTime start) : m_now(std::move(start)) {}

FakeClock::~FakeClock() {
    // These awaiters outlive the clock, so their link back is cut here and their destructors skip
    // `forget`.
    for (auto &[key, awaiter] : m_sleepers)
        awaiter->clock = nullptr;
}

QDateTime FakeClock::defaultStart() {
    return QDateTime::fromMSecsSinceEpoch(1'700'000'000'000, QTimeZone::utc());
}

QDateTime FakeClock::now() const {
    return m_now;
}

QCoro::Task<> FakeClock::sleep(std::chrono::milliseconds duration) {
    // A negative duration counts as zero, and `await_ready` is false, so even a zero sleep
    // suspends until the next `advance`.
    co_await Awaiter{this, m_now.toMSecsSinceEpoch() + std::max<qint64>(duration.count(), 0), {}, {}};
}

void FakeClock::setNow(const QDateTime &moment) {
    m_now = moment;
}

std::optional<QDateTime> FakeClock::nextWakeUp() const {
    if (m_sleepers.empty()) return std::nullopt;
    return QDateTime::fromMSecsSinceEpoch(m_sleepers.begin()->first.first, m_now.timeZone());
}

void FakeClock::advance(std::chrono::milliseconds duration) {
    const qint64 targetMs = m_now.toMSecsSinceEpoch() + duration.count();
    // Pending events run first, so coroutines already posted reach their `sleep` before the due
    // moments are compared.
    runPendingEvents();
    while (!m_sleepers.empty() && m_sleepers.begin()->first.first <= targetMs) {
        // The entry is copied out and erased before resuming, because the resumed coroutine may
        // sleep again and change the map.
        const auto [key, awaiter] = *m_sleepers.begin();
        m_sleepers.erase(m_sleepers.begin());
        awaiter->clock = nullptr;
        // "Now" only moves forward: a sleeper due before "now" (after `setNow` jumped ahead) wakes
        // without turning time back.
        if (key.first > m_now.toMSecsSinceEpoch())
            m_now = QDateTime::fromMSecsSinceEpoch(key.first, m_now.timeZone());
        awaiter->sleeper.resume();
        // A resumed loop that sleeps again within the target is woken in this same call; sleep(1s)
        // with advance(3s) ticks three times.
        runPendingEvents();
    }
    m_now = QDateTime::fromMSecsSinceEpoch(targetMs, m_now.timeZone());
    runPendingEvents();
}

ScopedFakeClock::ScopedFakeClock(QDateTime start) : FakeClock(std::move(start)) {
    setClock(this);
}

ScopedFakeClock::~ScopedFakeClock() {
    setClock(nullptr);
}

void runPendingEvents() {
    QAbstractEventDispatcher *dispatcher = QThread::currentThread()->eventDispatcher();
    QCoreApplication::sendPostedEvents();
    // At most 100 rounds, and it stops early once `processEvents` reports nothing handled.
    for (int round = 0; round < 100 && dispatcher && dispatcher->processEvents(QEventLoop::AllEvents);
         ++round)
        QCoreApplication::sendPostedEvents();
}

} // namespace ostrel::test
