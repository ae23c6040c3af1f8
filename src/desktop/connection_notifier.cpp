/*
 * Turns each change of the connection service's state into at most one notification text and hands
 * it to the caller's delivery function. The constructor records whether the tunnel is up now and
 * subscribes to the state stream. onState then compares each new state with the last one and asks
 * notificationFor, a pure function of the change, the last command and the region name, what to
 * say.
 */
#include "desktop/connection_notifier.h"

#include "app/app.h"
#include "i18n/placeholders.h"
#include "platform/logging.h"
#include "utils/detached_task.h"

namespace ostrel {

std::optional<QString> notificationFor(bool wasUp, bool isUp,
                                       const std::optional<ConnectionCommands::Command> &lastCommand,
                                       const std::optional<QString> &region) {
    if (wasUp == isUp) return std::nullopt;
    const bool askedInWindow = lastCommand && lastCommand->origin == CommandOrigin::Window;
    if (isUp) {
        if (askedInWindow && lastCommand->start) return std::nullopt;
        if (!region) return qtTrId("DesktopTrayStateConnected");
        return fillPlaceholders(qtTrId("DesktopNotificationConnectedTemplate"), {*region});
    }
    // Down after a start, or with no command at all: nobody asked for it.
    if (!lastCommand || lastCommand->start) return qtTrId("DesktopNotificationConnectionLostText");
    // Down after a stop: a stop pressed in the window says nothing, while a stop from any other
    // origin reports the disconnect.
    if (askedInWindow) return std::nullopt;
    return qtTrId("DesktopTrayStateDisconnected");
}

ConnectionNotifier::ConnectionNotifier(Deliver deliver, QObject *parent)
    : QObject(parent), m_deliver(std::move(deliver)),
      m_wasUp(App().vpnService->state() == VpnState::Connected) {
    m_states =
        App().vpnService->stateStream().listen(this, [this](const VpnState &state) { onState(state); });
}

ConnectionNotifier::~ConnectionNotifier() = default;

void ConnectionNotifier::onState(VpnState state) {
    const bool isUp = state == VpnState::Connected;
    // m_wasUp is updated before the settings check, so once notifications are turned back on, the
    // next change is compared with the true last state.
    const bool wasUp = std::exchange(m_wasUp, isUp);
    AppImpl &app = App();
    if (!app.appSettings->isShowNotifications()) return;
    const std::optional<QString> region =
        app.selectedNode ? std::optional(app.selectedNode->name) : std::nullopt;
    if (const auto text = notificationFor(wasUp, isUp, app.connectionCommands->lastCommand(), region))
        m_deliver(*text);
}

} // namespace ostrel
