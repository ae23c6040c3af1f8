/*
 * Logs the route and marks the placeholder drawn after its first frame.
 */
#include "app/placeholder_state.h"

#include "platform/logging.h"

namespace ostrel {

void PlaceholderState::afterFirstFrame() {
    qCInfo(lcUi).noquote() << "Placeholder shown for" << routeName();
    m_drawn = true;
    emit drawnChanged();
}

} // namespace ostrel
