#pragma once
// The state of the tunnel. The desktop path only ever yields Disconnected and Connected.

#include <QString>

namespace ostrel {

enum class VpnState { Disconnected, Connecting, Connected, Reconnecting, Disconnecting, Error };

// "VpnState.Connected", ...
QString toText(VpnState state);
// The bare name the phone channels use: "Connected", ...
QString channelName(VpnState state);
// The state whose bare name is exactly `name` (case matters); Disconnected for any other text.
VpnState vpnStateFromChannelName(const QString &name);

} // namespace ostrel
