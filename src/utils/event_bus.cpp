/*
 * Adds the bus's untyped listener, which unwraps each shared event for its callback, and closes
 * the bus by closing its stream.
 */
#include "utils/event_bus.h"

namespace ostrel {

Subscription EventBus::on(QObject *context, std::function<void(const AppEvent &)> onEvent) {
    return m_stream.listen(context, [onEvent = std::move(onEvent)](
                                        const std::shared_ptr<const AppEvent> &event) { onEvent(*event); });
}

void EventBus::destroy() {
    m_stream.close();
}

} // namespace ostrel
