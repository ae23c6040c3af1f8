/*
 * Holds the process-wide clock as a pointer that defaults to a static SystemClock and can be
 * swapped by setClock().
 */
#include "platform/clock.h"

#include <QCoroTimer>

namespace ostrel {

QDateTime SystemClock::now() const {
    return QDateTime::currentDateTime();
}

QCoro::Task<> SystemClock::sleep(std::chrono::milliseconds duration) {
    co_await QCoro::sleepFor(duration);
}

namespace {
SystemClock systemClock;
Clock *installedClock = &systemClock;
} // namespace

Clock &clock() {
    return *installedClock;
}

void setClock(Clock *replacement) {
    // nullptr restores the system clock, so clock() never dereferences null.
    installedClock = replacement ? replacement : &systemClock;
}

} // namespace ostrel
