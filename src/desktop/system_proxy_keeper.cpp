#include "desktop/system_proxy_keeper.h"

#include "app/app.h"

namespace ostrel {

SystemProxyKeeper::SystemProxyKeeper(std::unique_ptr<SystemProxy> proxy, QObject *parent)
    : QObject(parent), m_proxy(std::move(proxy)) {
    AppImpl &app = App();
    // The desktop service reports the state every second: only a change of what is wanted acts.
    m_states = app.vpnService->stateStream().listen(this, [this](const VpnState &) { follow(); });
    for (const auto changed : {&AppSettings::isSystemProxyOnChanged, &AppSettings::socks5PortChanged,
                               &AppSettings::accountChanged})
        connect(app.appSettings.get(), changed, this, &SystemProxyKeeper::follow);
    // A journal from a client that died: put back at once unless the desktop should point at the tunnel.
    if (m_proxy->hasJournal()) {
        m_pointedAt = 0;
        follow();
    }
}

void SystemProxyKeeper::restore() {
    if (!m_pointedAt && !m_proxy->hasJournal()) return;
    m_proxy->restore();
    m_pointedAt.reset();
}

void SystemProxyKeeper::follow() {
    const AppImpl &app = App();
    const bool wanted = app.appSettings->isSystemProxyOn() && app.account &&
                        app.vpnService->state() == VpnState::Connected && m_proxy->hasDesktop();
    if (!wanted) {
        // A restore that failed is tried again at the next start, not every second.
        if (m_pointedAt) restore();
        return;
    }
    const auto port = quint16(app.appSettings->getSOCKS5Port());
    if (m_pointedAt == port) return;
    m_proxy->point(port);
    m_pointedAt = port;
}

bool systemProxyHasDesktop() {
    static const bool found = SystemProxy(SystemProxy::desktopSettings(), {}).hasDesktop();
    return found;
}

} // namespace ostrel
