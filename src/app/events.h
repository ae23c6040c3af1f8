#pragma once
// The three application events announced on the facade's event bus.

#include "utils/event_bus.h"

#include <memory>

namespace ostrel {

struct AppUpdateData; // the update offer record, defined with the remote API records

// The facade now holds a freshly obtained account; screens showing account data rebuild from it.
struct AccountUpdatedEvent : AppEvent {};

// The account just obtained is PRO and the one held before it was not. Fired right after AccountUpdatedEvent.
struct AccountUpgradedEvent : AppEvent {};

// A newer build is offered to this one and the user has neither ignored it nor asked to be reminded later.
struct NewVersionAvailableEvent : AppEvent {
    explicit NewVersionAvailableEvent(std::shared_ptr<const AppUpdateData> offer)
        : updateData(std::move(offer)) {}
    std::shared_ptr<const AppUpdateData> updateData;
};

} // namespace ostrel
