#pragma once
// The application-wide event bus: the facade announces changes, open screens listen for the kinds they need.
// Delivery is queued: a listener runs on a later turn of the event loop, never inside `fire`. Events fired
// while nobody listens are dropped; there is no replay for late listeners.
//
//     Subscription sub = App().eventBus.on<AccountUpdatedEvent>(this, [this](const AccountUpdatedEvent &) {
//         rebuild();   // read the current state from the facade: it may have moved on since the event
//     });

#include "utils/broadcast_stream.h"

#include <concepts>
#include <memory>

namespace ostrel {

// The base of every event handed to the bus; listeners filter by the concrete type.
class AppEvent {
public:
    virtual ~AppEvent() = default;
};

class EventBus {
public:
    // Hands `event` to the bus and returns at once. Throws std::logic_error after `destroy`.
    template <std::derived_from<AppEvent> Event> void fire(Event event) {
        m_stream.add(std::make_shared<const Event>(std::move(event)));
    }

    // Listens for events of type `Event` (and types derived from it) until the subscription ends.
    template <std::derived_from<AppEvent> Event>
    Subscription on(QObject *context, std::function<void(const Event &)> onEvent) {
        return m_stream.listen(context,
                               [onEvent = std::move(onEvent)](const std::shared_ptr<const AppEvent> &event) {
                                   if (const auto *typed = dynamic_cast<const Event *>(event.get()))
                                       onEvent(*typed);
                               });
    }

    // Listens for every event.
    Subscription on(QObject *context, std::function<void(const AppEvent &)> onEvent);

    // Closes the bus: listeners are dropped and later `fire` calls throw.
    void destroy();

private:
    BroadcastStream<std::shared_ptr<const AppEvent>> m_stream;
};

} // namespace ostrel
