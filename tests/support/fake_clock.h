#pragma once
// A clock for tests: "now" moves only when the test says so, and sleepers wake in order of their due
// moments as `advance` passes them, with the event loop run after each one. A coroutine that sleeps in
// a loop (a 1 s monitor) therefore ticks exactly as often as the advanced time allows.
//
//     ScopedFakeClock clock;              // installed as ostrel::clock() until the end of the scope
//     startMonitor();
//     clock.advance(3s);                  // three ticks, each followed by the event loop

#include "platform/clock.h"

#include <coroutine>
#include <map>
#include <optional>

namespace ostrel::test {

class FakeClock : public Clock {
public:
    // 2023-11-14 22:13:20 UTC unless told otherwise.
    explicit FakeClock(QDateTime start = defaultStart());
    FakeClock(const FakeClock &) = delete;
    FakeClock &operator=(const FakeClock &) = delete;
    // Sleepers still waiting are abandoned: they never resume.
    ~FakeClock() override;

    static QDateTime defaultStart();

    QDateTime now() const override;
    // Completes when `advance` reaches now + duration (a zero duration waits for the next `advance`).
    QCoro::Task<> sleep(std::chrono::milliseconds duration) override;

    // Moves "now" without waking anyone; sleepers keep their due moments.
    void setNow(const QDateTime &moment);
    // Moves "now" forward by `duration`, waking due sleepers one by one in order of their due moments
    // (earliest first, then in the order they went to sleep) and running the event loop after each.
    void advance(std::chrono::milliseconds duration);
    // How many coroutines are asleep on this clock.
    int sleeperCount() const { return static_cast<int>(m_sleepers.size()); }
    // The due moment of the earliest sleeper; none when nobody sleeps.
    std::optional<QDateTime> nextWakeUp() const;

private:
    struct Awaiter;
    using SleeperKey = std::pair<qint64, quint64>; // due moment in ms, order of falling asleep

    void forget(const SleeperKey &key) { m_sleepers.erase(key); }

    QDateTime m_now;
    quint64 m_sleepCount = 0;
    std::map<SleeperKey, Awaiter *> m_sleepers;
};

// A FakeClock installed as the process clock for the lifetime of this object.
class ScopedFakeClock : public FakeClock {
public:
    explicit ScopedFakeClock(QDateTime start = defaultStart());
    ~ScopedFakeClock() override;
};

// Runs the event loop until nothing more is pending right now (bounded, so a busy source cannot hang a test).
void runPendingEvents();

} // namespace ostrel::test
