#pragma once
// The "system proxy while connected" switch at work: while it is on and the tunnel is up, the desktop's
// proxy points at the SOCKS5 port in force; when the tunnel goes down, the user signs out or turns the
// switch off, and at quit, the desktop gets back what it had. At start, a journal left by a client that
// died is put back unless the tunnel is up and the switch still on.
//
//     SystemProxyKeeper keeper(std::make_unique<SystemProxy>(SystemProxy::desktopSettings(),
//                                                            SystemProxy::defaultJournal()));
//     connect(qApp, &QCoreApplication::aboutToQuit, &keeper, &SystemProxyKeeper::restore);

#include "desktop/system_proxy.h"
#include "utils/subscription.h"

#include <QObject>
#include <memory>
#include <optional>

namespace ostrel {

class SystemProxyKeeper : public QObject {
    Q_OBJECT
public:
    // Follows the facade's connection service and settings from now on; the facade must outlive this.
    explicit SystemProxyKeeper(std::unique_ptr<SystemProxy> proxy, QObject *parent = nullptr);

    // Puts the desktop's settings back now, whatever the switch and the tunnel (at quit).
    void restore();

private:
    // Makes the desktop's settings what the switch, the tunnel and the port ask for now.
    void follow();

    std::unique_ptr<SystemProxy> m_proxy;
    std::optional<quint16> m_pointedAt; // the port the desktop points at, as this client set it
    Subscription m_states;
};

// Whether the switch can work here: GNOME's or KDE's settings were found (asked once per process).
bool systemProxyHasDesktop();

} // namespace ostrel
