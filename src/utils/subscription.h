#pragma once
// One listener's hold on a stream. Destroying or cancelling it stops further deliveries to that listener.

#include <functional>

namespace ostrel {

class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> cancel);
    Subscription(Subscription &&other) noexcept;
    Subscription &operator=(Subscription &&other) noexcept;
    Subscription(const Subscription &) = delete;
    Subscription &operator=(const Subscription &) = delete;
    ~Subscription();

    // Stops deliveries, including those already queued; safe to call more than once.
    void cancel();
    bool isActive() const { return static_cast<bool>(m_cancel); }

private:
    std::function<void()> m_cancel;
};

} // namespace ostrel
