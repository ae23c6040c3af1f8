/*
 * Holds one cancel callback and runs it at most once; moving hands it over, and assignment and
 * destruction both go through cancel().
 */
#include "utils/subscription.h"

#include <utility>

namespace ostrel {

Subscription::Subscription(std::function<void()> cancel) : _cancel(std::move(cancel)) {}

Subscription::Subscription(Subscription &&other) noexcept : _cancel(std::exchange(other._cancel, {})) {}

Subscription &Subscription::operator=(Subscription &&other) noexcept {
    if (this != &other) {
        cancel();
        _cancel = std::exchange(other._cancel, {});
    }
    return *this;
}

Subscription::~Subscription() {
    cancel();
}

void Subscription::cancel() {
    // Empties the callback before running it, so a cancel reached again from inside the callback
    // finds nothing to run.
    if (auto cancelNow = std::exchange(_cancel, {})) cancelNow();
}

} // namespace ostrel
