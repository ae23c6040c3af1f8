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
        key = {dueMs, clock->_sleepCount++};
        clock->_sleepers.emplace(key, this);
    }
    void await_resume() const noexcept {}
    // A frame destroyed while asleep must not stay on the list.
    ~Awaiter() {
        if (clock) clock->forget(key);
    }
};

FakeClock::FakeClock(QDateTime start) : _now(std::move(start)) {}

FakeClock::~FakeClock() {
    for (auto &[key, awaiter] : _sleepers)
        awaiter->clock = nullptr;
}

QDateTime FakeClock::defaultStart() {
    return QDateTime::fromMSecsSinceEpoch(1'700'000'000'000, QTimeZone::utc());
}

QDateTime FakeClock::now() const {
    return _now;
}

QCoro::Task<> FakeClock::sleep(std::chrono::milliseconds duration) {
    co_await Awaiter{this, _now.toMSecsSinceEpoch() + std::max<qint64>(duration.count(), 0), {}, {}};
}

void FakeClock::setNow(const QDateTime &moment) {
    _now = moment;
}

void FakeClock::advance(std::chrono::milliseconds duration) {
    const qint64 targetMs = _now.toMSecsSinceEpoch() + duration.count();
    runPendingEvents();
    while (!_sleepers.empty() && _sleepers.begin()->first.first <= targetMs) {
        const auto [key, awaiter] = *_sleepers.begin();
        _sleepers.erase(_sleepers.begin());
        awaiter->clock = nullptr;
        if (key.first > _now.toMSecsSinceEpoch())
            _now = QDateTime::fromMSecsSinceEpoch(key.first, _now.timeZone());
        awaiter->sleeper.resume();
        runPendingEvents();
    }
    _now = QDateTime::fromMSecsSinceEpoch(targetMs, _now.timeZone());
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
    for (int round = 0; round < 100 && dispatcher && dispatcher->processEvents(QEventLoop::AllEvents);
         ++round)
        QCoreApplication::sendPostedEvents();
}

} // namespace ostrel::test
