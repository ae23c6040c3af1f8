/*
 * Watches the tunnel's state stream and, on an unrequested fall from Connected to Disconnected,
 * runs a detached coroutine that pauses, asks the background service again and starts through
 * ConnectionCommands, looping with longer pauses until the tunnel is up. A generation counter ties
 * each coroutine to the try that launched it: stop(), cutShort() and begin() bump it, and the
 * coroutine ends at its next check. The failed-try count sets the pause length and is cleared once
 * the tunnel stayed up for the reset interval.
 */
#include "app/reconnector.h"

#include "platform/clock.h"
#include "platform/logging.h"
#include "platform/timings.h"
#include "utils/detached_task.h"

namespace ostrel {

Reconnector::Reconnector(VpnService &vpn, ConnectionCommands &commands, std::function<bool()> mayStart,
                         QObject *parent)
    : QObject(parent), m_vpn(vpn), m_commands(commands), m_mayStart(std::move(mayStart)),
      m_wasUp(vpn.state() == VpnState::Connected) {
    // Starting while connected counts as coming up, so the reset interval for the failed-try count
    // runs from here.
    if (m_wasUp) m_upSince = clock().now();
    m_states = vpn.stateStream().listen(this, [this](const VpnState &state) { onState(state); });
    connect(&commands, &ConnectionCommands::stopAsked, this, &Reconnector::stop);
}

std::chrono::milliseconds Reconnector::nextPause() const {
    const auto longest = timings().reconnectLongestPause;
    auto pause = timings().reconnectFirstPause;
    // Doubling stops as soon as the pause reaches the longest, so it cannot keep growing; with a
    // first pause of 1 s and a longest of 60 s, 3 failed tries give 8 s and 6 give 64 s, clamped
    // to 60 s.
    for (int tries = 0; tries < m_failedTries && pause < longest; ++tries)
        pause *= 2;
    return std::min(pause, longest);
}

void Reconnector::cutShort() {
    if (!m_pausing) return;
    qCInfo(lcVpn) << "Reconnecting now instead of after the pause";
    // The new generation makes the sleeping run quit when its sleep ends, and the new run starts
    // at once without a pause.
    runDetached(run(QPointer(this), ++m_generation, false), lcVpn());
}

void Reconnector::onState(VpnState state) {
    const bool isUp = state == VpnState::Connected;
    // Stores the new state and hands back the old one, so each report is judged by the edge it
    // makes.
    const bool wasUp = std::exchange(m_wasUp, isUp);
    if (isUp && !wasUp) {
        m_upSince = clock().now();
        // Up again, by this reconnect or by any other start.
        if (m_reconnecting) stop();
        return;
    }
    // A repeated Connected report after the tunnel has been up for the reset interval clears the
    // failed-try count.
    if (isUp && m_upSince.msecsTo(clock().now()) >= timings().reconnectResetAfter.count()) m_failedTries = 0;
    // Only a fall from up to down that no stop asked for.
    if (!wasUp || isUp || m_reconnecting || state != VpnState::Disconnected) return;
    const std::optional<ConnectionCommands::Command> last = m_commands.lastCommand();
    // A last command that was a stop means the drop was asked for; with no command recorded, the
    // drop still reconnects.
    if (last && !last->start) return;
    begin();
}

void Reconnector::begin() {
    if (!m_mayStart()) return;
    // m_upSince still holds when the tunnel came up, so this measures how long it stayed up before
    // dropping.
    if (m_upSince.msecsTo(clock().now()) >= timings().reconnectResetAfter.count()) m_failedTries = 0;
    qCInfo(lcVpn) << "The tunnel dropped; reconnecting in" << nextPause().count() << "ms";
    setReconnecting(true);
    runDetached(run(QPointer(this), ++m_generation, true), lcVpn());
}

void Reconnector::stop() {
    // A running try sees a different generation at its next check and ends without touching state.
    ++m_generation;
    m_pausing = false;
    setReconnecting(false);
}

void Reconnector::setReconnecting(bool reconnecting) {
    // The signal fires only on a real change.
    if (m_reconnecting == reconnecting) return;
    m_reconnecting = reconnecting;
    emit reconnectingChanged();
}

QCoro::Task<> Reconnector::run(QPointer<Reconnector> self, quint64 generation, bool pauseFirst) {
    // The coroutine can outlive the object, so self is a QPointer and current() is checked after
    // each co_await before self is used again.
    const auto current = [&self, generation] { return self && self->m_generation == generation; };
    for (bool pause = pauseFirst;; pause = true) {
        if (pause) {
            self->m_pausing = true;
            co_await clock().sleep(self->nextPause());
            if (!current()) co_return;
            self->m_pausing = false;
        }
        const bool stillUp = co_await VpnService::isTunnelStillUp();
        if (stillUp) {
            if (!current()) co_return;
            qCInfo(lcVpn) << "The background service still carries the tunnel; no reconnect";
            // Still up since it came up: a later drop is a fall from up again.
            self->m_wasUp = true;
            co_return self->stop();
        }
        if (!current()) co_return;
        if (!self->m_mayStart()) co_return self->stop();
        // Counted before the start, so a failed start lengthens the next pause.
        ++self->m_failedTries;
        ConnectionCommands::StartOutcome outcome = ConnectionCommands::StartOutcome::NothingToStart;
        try {
            outcome = co_await self->m_commands.start(CommandOrigin::Reconnect);
        } catch (const std::exception &error) {
            // A thrown start leaves the outcome at NothingToStart, so the loop pauses and tries
            // again.
            qCWarning(lcVpn).noquote() << "Reconnecting failed:" << error.what();
        }
        if (!current()) co_return;
        bool up = false;
        if (outcome == ConnectionCommands::StartOutcome::Started)
            up = co_await self->m_commands.untilStarted();
        if (!current()) co_return;
        // The failed-try count stays until a later long enough up period clears it.
        if (up) co_return self->setReconnecting(false);
    }
}

} // namespace ostrel
