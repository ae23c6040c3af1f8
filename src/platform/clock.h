#pragma once
// "Now" and waiting come from one replaceable clock, so tests can move time instead of sleeping.

#include <QCoroTask>
#include <QDateTime>
#include <chrono>

namespace ostrel {

class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
    // Completes after `duration` has passed on this clock.
    virtual QCoro::Task<> sleep(std::chrono::milliseconds duration) = 0;
};

class SystemClock final : public Clock {
public:
    QDateTime now() const override;
    QCoro::Task<> sleep(std::chrono::milliseconds duration) override;
};

// The process-wide clock; the system clock unless a test installed another one.
Clock &clock();
// Installs `replacement` (not owned); nullptr goes back to the system clock.
void setClock(Clock *replacement);

} // namespace ostrel
