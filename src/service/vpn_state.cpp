/*
 * Converts VpnState to and from text. channelName gives the bare name, toText adds the "VpnState."
 * prefix, and the reverse search compares that prefixed text against each of the six states.
 */
#include "service/vpn_state.h"

#include <array>

namespace ostrel {

namespace {

constexpr std::array allStates{VpnState::Disconnected, VpnState::Connecting,    VpnState::Connected,
                               VpnState::Reconnecting, VpnState::Disconnecting, VpnState::Error};

} // namespace

QString channelName(VpnState state) {
    switch (state) {
    case VpnState::Disconnected:
        return QStringLiteral("Disconnected");
    case VpnState::Connecting:
        return QStringLiteral("Connecting");
    case VpnState::Connected:
        return QStringLiteral("Connected");
    case VpnState::Reconnecting:
        return QStringLiteral("Reconnecting");
    case VpnState::Disconnecting:
        return QStringLiteral("Disconnecting");
    case VpnState::Error:
        return QStringLiteral("Error");
    }
    // Reached only for a value outside the six enumerators, which gets an empty name.
    return {};
}

QString toText(VpnState state) {
    return QStringLiteral("VpnState.") + channelName(state);
}

VpnState vpnStateFromChannelName(const QString &name) {
    const QString wanted = QStringLiteral("VpnState.") + name;
    for (const VpnState state : allStates)
        if (toText(state) == wanted) return state;
    // Empty, unknown or differently cased names, such as "connected", fall back to Disconnected.
    return VpnState::Disconnected;
}

} // namespace ostrel
