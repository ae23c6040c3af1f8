#pragma once
// Connecting and disconnecting as the user asks for it: from the window, the tray or the command line.
// The desktop service reports only Disconnected and Connected, so this object also knows the start on
// its way (from the proxy-token request until the tunnel is up, or a few reports after the start command
// still show it down), and who
// asked last, so that a change the user made by a press in the open window needs no notification.
//
//     const auto outcome = co_await App().connectionCommands->start(CommandOrigin::Tray);
//     const bool up = co_await App().connectionCommands->untilStarted();
//     runDetached(App().connectionCommands->stop(CommandOrigin::CommandLine), lcDesktop());

#include "service/vpn_service.h"
#include "utils/subscription.h"

#include <QCoroTask>
#include <QObject>
#include <optional>

namespace ostrel {

// Reconnect: the client itself, making good a tunnel that dropped.
enum class CommandOrigin { Window, Tray, CommandLine, Reconnect };

class ConnectionCommands : public QObject {
    Q_OBJECT

public:
    // What a start did.
    enum class StartOutcome {
        Started,       // the start command is on its way; untilStarted() tells how it ended
        NoToken,       // the service gave no proxy token: the tunnel was stopped instead
        NothingToStart // no node or no account
    };
    // The command last given.
    struct Command {
        CommandOrigin origin;
        bool start; // false: a stop
    };

    // `vpn` must outlive this object.
    explicit ConnectionCommands(VpnService &vpn, QObject *parent = nullptr);

    // Asks for a fresh proxy token and starts the tunnel with the facade's node, account and connection
    // preferences, without waiting for the tunnel. A missing or empty token stops the tunnel instead.
    // Errors of the token request reach the caller (and end the start).
    QCoro::Task<StartOutcome> start(CommandOrigin origin);
    // Takes the tunnel down; completes when the service has answered. Never fails.
    QCoro::Task<> stop(CommandOrigin origin);
    // Completes once the start on its way has ended: true when the tunnel came up. At once when no start
    // is on its way, with how the latest one ended (false before the first).
    QCoro::Task<bool> untilStarted();

    bool isStarting() const { return m_starting; }
    std::optional<Command> lastCommand() const { return m_lastCommand; }

signals:
    void startingChanged();
    // A stop was asked for (by the user: the window, the tray, the command line, signing out).
    void stopAsked();

private:
    QCoro::Task<> launch(quint64 number, ConnectionRequest request);
    void onState(quint64 number, VpnState state);
    // Ends start `number` unless a later one has begun.
    void endStart(quint64 number, bool cameUp);

    VpnService &m_vpn;
    bool m_starting = false;
    bool m_lastStartCameUp = false;
    bool m_commandSent = false; // the start command of the latest start has been answered
    int m_downReports = 0;      // reports of a tunnel still down since then
    quint64 m_starts = 0;       // the number of the latest start
    std::optional<Command> m_lastCommand;
    Subscription m_states;
};

} // namespace ostrel
