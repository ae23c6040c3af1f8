#pragma once
// A server node ("region") the user can connect through.

#include "api/json_reader.h"

#include <QString>
#include <optional>

namespace ostrel {

enum class VpnNodeType { FREE, PRO };
enum class VpnNodeTransport { WS, WSS };
enum class VpnNodeProtocol { SOCKS5 };

// "VpnNodeType.FREE", "VpnNodeTransport.WSS", "VpnNodeProtocol.SOCKS5", ...
QString toText(VpnNodeType type);
QString toText(VpnNodeTransport transport);
QString toText(VpnNodeProtocol protocol);
// Case-insensitive on the value's name; anything else, or none, gives none.
std::optional<VpnNodeType> getVpnNodeTypeFromString(const std::optional<QString> &text);
// Case-insensitive on the value's name; anything else, or none, gives WSS.
VpnNodeTransport getVpnNodeTransportFromString(const std::optional<QString> &text);

struct VpnNode {
    std::optional<VpnNodeType> type{};
    QString idname{};
    QString name{};
    QString country{};
    VpnNodeTransport transport = VpnNodeTransport::WSS;
    VpnNodeProtocol protocol = VpnNodeProtocol::SOCKS5; // "protocol" is read but never looked at
    QString host{};
    qint64 port = 443;
    QString path{};
    qint64 sortIndex = 0; // read from "sort_index"; the stored form's "sortIndex" is not read back

    // None when "idname" is absent, or "port" is not a port (1 to 65535): such a node cannot be reached.
    // Throws JsonTypeError for a member of the wrong type.
    static std::optional<VpnNode> fromJson(const Json &object);
    // The stored form; fromJson reads it back (with sortIndex 0).
    Json toJson() const;

    bool operator==(const VpnNode &) const = default;
};

} // namespace ostrel
