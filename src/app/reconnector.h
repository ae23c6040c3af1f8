#pragma once
// Reconnecting when the tunnel drops: a fall from Connected to Disconnected that nobody asked for starts
// the tunnel again through ConnectionCommands after a pause of 1 s, then 2 s, 4 s ... up to 60 s between
// failed tries; a tunnel that stayed up for a minute starts its next drop from 1 s again. It goes on while
// the switch is on and the account may connect, and ends when the tunnel is up or the user asks for a stop.
// Before each try the service is asked again, with more patience than a monitor tick: a tunnel it still
// carries is left alone. Waking from sleep or the network coming back cuts a pending pause short.
//
//     Reconnector reconnector(*App().vpnService, *App().connectionCommands, [] { return mayConnect(); });
//     connect(&reconnector, &Reconnector::reconnectingChanged, ...);
//     reconnector.cutShort();                  // the network is back

#include "app/connection_commands.h"
#include "service/vpn_service.h"
#include "utils/subscription.h"

#include <QCoroTask>
#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <chrono>
#include <functional>

namespace ostrel {

class Reconnector : public QObject {
    Q_OBJECT
public:
    // `mayStart` tells whether a start is allowed now (the switch, the account, the region). `vpn` and
    // `commands` must outlive this object.
    Reconnector(VpnService &vpn, ConnectionCommands &commands, std::function<bool()> mayStart,
                QObject *parent = nullptr);

    // A drop is being made good: a pause runs, or a start is on its way.
    bool isReconnecting() const { return m_reconnecting; }
    // The pause before the next try, as it stands (1 s after no failed try).
    std::chrono::milliseconds nextPause() const;
    // Ends a pending pause now (woken from sleep, network back); nothing while no pause runs.
    void cutShort();

signals:
    void reconnectingChanged();

private:
    void onState(VpnState state);
    void begin();
    void stop();
    void setReconnecting(bool reconnecting);
    // Pauses (unless `pauseFirst` is false), starts, and tries again after a failed start.
    static QCoro::Task<> run(QPointer<Reconnector> self, quint64 generation, bool pauseFirst);

    VpnService &m_vpn;
    ConnectionCommands &m_commands;
    std::function<bool()> m_mayStart;
    bool m_reconnecting = false;
    bool m_pausing = false;
    bool m_wasUp = false;
    int m_failedTries = 0;
    QDateTime m_upSince;
    quint64 m_generation = 0; // the running try's number; a later one ends it
    Subscription m_states;
};

} // namespace ostrel
