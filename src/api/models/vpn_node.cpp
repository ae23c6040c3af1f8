/*
 * Maps the VPN node enums to and from text and reads and writes a VpnNode as JSON. The three name
 * tables feed both enumText and enumFromText, so adding a value means adding its row to the
 * matching table. fromJson rejects a node with no idname or an impossible port, fills the other
 * members with defaults, and fixes the protocol to SOCKS5. toJson writes lower-case names, not the
 * upper-case names in the tables.
 */
#include "api/models/vpn_node.h"

#include "api/models/enum_text.h"

namespace ostrel {

namespace {

// Each row pairs an enum value with the upper-case name that the text conversions use.
constexpr std::array<EnumName<VpnNodeType>, 2> typeNames{{
    {VpnNodeType::FREE, "FREE"},
    {VpnNodeType::PRO, "PRO"},
}};
constexpr std::array<EnumName<VpnNodeTransport>, 2> transportNames{{
    {VpnNodeTransport::WS, "WS"},
    {VpnNodeTransport::WSS, "WSS"},
}};
constexpr std::array<EnumName<VpnNodeProtocol>, 1> protocolNames{{
    {VpnNodeProtocol::SOCKS5, "SOCKS5"},
}};

} // namespace

QString toText(VpnNodeType type) {
    return enumText("VpnNodeType", typeNames, type);
}

QString toText(VpnNodeTransport transport) {
    return enumText("VpnNodeTransport", transportNames, transport);
}

QString toText(VpnNodeProtocol protocol) {
    return enumText("VpnNodeProtocol", protocolNames, protocol);
}

std::optional<VpnNodeType> getVpnNodeTypeFromString(const std::optional<QString> &text) {
    return enumFromText("VpnNodeType", typeNames, text);
}

// An unknown or missing transport falls back to WSS, so every node gets a transport.
VpnNodeTransport getVpnNodeTransportFromString(const std::optional<QString> &text) {
    return enumFromText("VpnNodeTransport", transportNames, text).value_or(VpnNodeTransport::WSS);
}

std::optional<VpnNode> VpnNode::fromJson(const Json &object) {
    const JsonReader json(object, "VpnNode");
    const auto idname = json.text("idname");
    // An absent port counts as 443. A present port of 0 or 70000 fails the range check below, and
    // the node is dropped.
    const qint64 port = json.integer("port").value_or(443);
    if (!idname || port < 1 || port > 65535) return std::nullopt;
    // The result is discarded. The call is made only for its type check, and the protocol below is
    // fixed.
    json.text("protocol"); // must be a text when present; every node speaks SOCKS5
    // Absent text members become empty strings. An unreadable type stays none rather than
    // defaulting.
    return VpnNode{
        .type = getVpnNodeTypeFromString(json.text("type")),
        .idname = *idname,
        .name = json.text("name").value_or(QString()),
        .country = json.text("country").value_or(QString()),
        .transport = getVpnNodeTransportFromString(json.text("transport")),
        .protocol = VpnNodeProtocol::SOCKS5,
        .host = json.text("host").value_or(QString()),
        .port = port,
        .path = json.text("path").value_or(QString()),
        .sortIndex = json.integer("sort_index").value_or(0),
    };
}

// Anything but PRO, including no type, is written as "free". Anything but WS is written as "wss".
Json VpnNode::toJson() const {
    return Json{
        {"type", type == VpnNodeType::PRO ? "pro" : "free"},
        {"idname", toJsonValue(idname)},
        {"name", toJsonValue(name)},
        {"country", toJsonValue(country)},
        {"transport", transport == VpnNodeTransport::WS ? "ws" : "wss"},
        {"protocol", "socks5"},
        {"host", toJsonValue(host)},
        {"port", port},
        {"path", toJsonValue(path)},
        {"sortIndex", sortIndex},
    };
}

} // namespace ostrel
