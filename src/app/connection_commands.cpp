/*
 * Runs the user's connect and disconnect commands against the VPN service and tracks one start
 * until it ends. start numbers each attempt, listens to the service's state stream, fetches a
 * proxy token and fires launch without waiting. onState, stop and token failures then call
 * endStart, which only ends the attempt whose number is still the latest. untilStarted waits on
 * startingChanged and reads the outcome that endStart recorded.
 */
#include "app/connection_commands.h"

#include "app/app.h"
#include "platform/crash_reporter.h"
#include "platform/logging.h"
#include "platform/platform.h"
#include "service/vpn_service.h"
#include "utils/detached_task.h"

#include <QCoroSignal>
#include <QPointer>

namespace ostrel {

ConnectionCommands::ConnectionCommands(VpnService &vpn, QObject *parent) : QObject(parent), m_vpn(vpn) {}

QCoro::Task<ConnectionCommands::StartOutcome> ConnectionCommands::start(CommandOrigin origin) {
    // Recorded before the checks, so lastCommand reflects even a start that had nothing to start.
    m_lastCommand = Command{origin, true};
    AppImpl &app = App();
    if (!app.selectedNode || !app.account) co_return StartOutcome::NothingToStart;
    // Copied before the first await, so changes to the facade during the token request do not
    // alter this start.
    const VpnNode node = *app.selectedNode;
    const Account account = *app.account;

    // A new number makes every earlier start's callbacks stale, because endStart ignores any
    // number but the latest.
    const quint64 number = ++m_starts;
    m_starting = true;
    m_commandSent = false;
    m_downReports = 0;
    emit startingChanged();
    // The callback carries this start's number, so a report reaching it can end only this start.
    m_states =
        m_vpn.stateStream().listen(this, [this, number](const VpnState &state) { onState(number, state); });

    // The object may be destroyed while the token request is awaited; the guard is checked before
    // members are touched again.
    QPointer self(this);
    std::optional<QString> proxyToken;
    try {
        proxyToken = co_await app.getProxyToken2();
    } catch (const std::exception &) {
        if (self) endStart(number, false);
        throw;
    }
    if (!self) co_return StartOutcome::NothingToStart;
    if (!proxyToken || proxyToken->isEmpty()) {
        endStart(number, false);
        co_await VpnService::stopConnection();
        co_return StartOutcome::NoToken;
    }
    ConnectionRequest request{
        .node = node,
        .account = account,
        .proxyToken = *proxyToken,
        .useSmartRouting = app.useSmartRouting(),
        .dnsMode = app.dnsMode,
        .primaryDNS = app.primaryDNS,
        .isPrimaryDNSOverVPN = app.isPrimaryDNSOverVPN,
        .secondaryDNS = app.secondaryDNS,
        .isSecondaryDNSOverVPN = app.isSecondaryDNSOverVPN,
        .allowedApps = app.appSettings->getAllowAppList(),
        .disallowedApps = app.appSettings->getDisallowAppList(),
    };
    // Not waited for: on desktop systems the start may still ask about the background service.
    runDetached(launch(number, std::move(request)), lcVpn());
    co_return StartOutcome::Started;
}

QCoro::Task<> ConnectionCommands::stop(CommandOrigin origin) {
    m_lastCommand = Command{origin, false};
    // Ends the running start as failed, so a waiting untilStarted completes with false.
    if (m_starting) endStart(m_starts, false);
    emit stopAsked();
    co_await VpnService::stopConnection();
}

QCoro::Task<bool> ConnectionCommands::untilStarted() {
    QPointer self(this);
    // Each startingChanged wakes the loop to check again; self is rechecked because the object may
    // be gone by then.
    while (self && self->m_starting)
        co_await qCoro(this, &ConnectionCommands::startingChanged);
    const bool cameUp = self && self->m_lastStartCameUp;
    co_return cameUp;
}

QCoro::Task<> ConnectionCommands::launch(quint64 number, ConnectionRequest request) {
    QPointer self(this);
    try {
        co_await VpnService::startConnection(std::move(request));
    } catch (const std::exception &error) {
        crashReporter().captureException(error);
        qCWarning(lcVpn).noquote() << "Starting the connection failed:" << error.what();
    }
    // Only the latest start marks its command as answered. Down reports count toward giving up
    // only after that point, even when the start command threw.
    if (self && number == m_starts) m_commandSent = true;
}

void ConnectionCommands::onState(quint64 number, VpnState state) {
    if (state == VpnState::Connected) {
        endStart(number, true);
        return;
    }
    // The desktop service is asked every second and always answers down or up: a few reports of a
    // tunnel still down after the start command mean the service did not take it. The phone's extension
    // reports each change once.
    const int reportsBeforeGivingUp = isDesktop() ? 3 : 1;
    const bool down = state == VpnState::Disconnected || state == VpnState::Error;
    // For example, on desktop, after launch has finished, the third Disconnected or Error report
    // ends the start with false. Down reports that arrive earlier are not counted.
    if (m_commandSent && down && ++m_downReports >= reportsBeforeGivingUp) endStart(number, false);
}

void ConnectionCommands::endStart(quint64 number, bool cameUp) {
    // A later start owns the flag.
    if (number != m_starts || !m_starting) return;
    m_states.cancel();
    m_lastStartCameUp = cameUp;
    m_starting = false;
    emit startingChanged();
}

} // namespace ostrel
