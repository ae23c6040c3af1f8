#pragma once
// Notifications on changes of the connection: "Connected to REGION", "Disconnected" and "Connection
// lost" (down without anyone asking). A change that the user made by a press in the open window needs
// none; the settings switch turns them all off. Delivery is left to the caller (the tray's message, or
// the desktop's notification service).
//
//     ConnectionNotifier notifier([&tray](const QString &text) { tray.showMessage(text); });

#include "app/connection_commands.h"
#include "utils/subscription.h"

#include <QObject>
#include <QString>
#include <functional>
#include <optional>

namespace ostrel {

// The text a change of the tunnel from `wasUp` to `isUp` deserves, given the last command and the region's
// name; none when it deserves none.
std::optional<QString> notificationFor(bool wasUp, bool isUp,
                                       const std::optional<ConnectionCommands::Command> &lastCommand,
                                       const std::optional<QString> &region);

class ConnectionNotifier : public QObject {
    Q_OBJECT

public:
    using Deliver = std::function<void(const QString &text)>;

    // Follows the facade's connection service from now on; the state it finds is no change.
    explicit ConnectionNotifier(Deliver deliver, QObject *parent = nullptr);
    ~ConnectionNotifier() override;

private:
    void onState(VpnState state);

    Deliver m_deliver;
    bool m_wasUp;
    Subscription m_states;
};

} // namespace ostrel
