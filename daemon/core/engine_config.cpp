#include "core/engine_config.h"

namespace ostrel::service {

namespace {

using Json = nlohmann::ordered_json;

// What smart routing sends straight to its destination: private, loopback and link-local addresses, and
// the names of this machine. Any other name goes to the region unresolved, so no name leaks to the local
// network's resolver.
const Json directAddresses = {"127.0.0.0/8",    "10.0.0.0/8", "172.16.0.0/12", "192.168.0.0/16",
                              "169.254.0.0/16", "::1/128",    "fc00::/7",      "fe80::/10"};
const Json directNames = {"domain:localhost"};

Json socksInbound(const char *tag, quint16 port) {
    return {{"tag", tag},
            {"listen", "127.0.0.1"},
            {"port", port},
            {"protocol", "socks"},
            {"settings", {{"auth", "noauth"}, {"udp", false}}}};
}

// The resolver takes DNS questions over UDP and TCP; the address is only where questions of other
// kinds than names to addresses are passed on.
Json resolverInbound(quint16 port) {
    return {{"tag", "dns-in"},
            {"listen", "127.0.0.1"},
            {"port", port},
            {"protocol", "dokodemo-door"},
            {"settings", {{"address", "1.1.1.1"}, {"port", 53}, {"network", "tcp,udp"}}}};
}

// Where the engine's statistics service listens: gRPC, reached through this inbound only.
Json statisticsInbound(quint16 port) {
    return {{"tag", statisticsTag},
            {"listen", "127.0.0.1"},
            {"port", port},
            {"protocol", "dokodemo-door"},
            {"settings", {{"address", "127.0.0.1"}}}};
}

Json inbounds(const std::optional<TunnelRequest> &tunnel, const KeptPorts &ports, quint16 statisticsPort) {
    Json list = Json::array();
    if (tunnel) {
        list.push_back(socksInbound("socks5-in", ports.socks5));
        // One inbound serves SOCKS4, SOCKS4a and SOCKS5, so equal ports need only one.
        if (ports.socks4 != ports.socks5) list.push_back(socksInbound("socks4-in", ports.socks4));
        list.push_back(statisticsInbound(statisticsPort));
    }
    list.push_back(resolverInbound(ports.dns));
    return list;
}

Json regionOutbound(const TunnelRequest &tunnel) {
    const RegionAddress &region = tunnel.region;
    Json stream = {{"network", "ws"},
                   {"wsSettings", {{"path", region.path.isEmpty() ? "/" : region.path.toStdString()}}}};
    if (region.tls) {
        stream["security"] = "tls";
        stream["tlsSettings"] = {{"serverName", region.host.toStdString()}, {"allowInsecure", false}};
    }
    const Json user = {{"user", tunnel.userName.toStdString()}, {"pass", tunnel.password.toStdString()}};
    const Json server = {{"address", region.host.toStdString()}, {"port", region.port}, {"users", {user}}};
    return {{"tag", "region"},
            {"protocol", "socks"},
            {"settings", {{"servers", {server}}}},
            {"streamSettings", stream}};
}

// The resolver answers questions for addresses itself (through the region while a tunnel is up) and
// passes other questions on over TCP, through the region too.
Json resolverOutbound(bool throughRegion) {
    Json outbound = {{"tag", "dns-out"}, {"protocol", "dns"}, {"settings", {{"network", "tcp"}}}};
    if (throughRegion) outbound["proxySettings"] = {{"tag", "region"}};
    return outbound;
}

Json outbounds(const std::optional<TunnelRequest> &tunnel) {
    Json list = Json::array();
    // The first outbound takes whatever no rule names.
    if (tunnel) list.push_back(regionOutbound(*tunnel));
    list.push_back(resolverOutbound(tunnel.has_value()));
    if (tunnel && tunnel->smartRouting) list.push_back({{"tag", "direct"}, {"protocol", "freedom"}});
    return list;
}

Json routing(const std::optional<TunnelRequest> &tunnel) {
    Json rules = Json::array();
    // First: the statistics service's own address is loopback, which smart routing would send direct.
    if (tunnel)
        rules.push_back({{"type", "field"}, {"inboundTag", {statisticsTag}}, {"outboundTag", statisticsTag}});
    rules.push_back({{"type", "field"}, {"inboundTag", {"dns-in"}}, {"outboundTag", "dns-out"}});
    if (tunnel && tunnel->smartRouting) {
        rules.push_back({{"type", "field"}, {"ip", directAddresses}, {"outboundTag", "direct"}});
        rules.push_back({{"type", "field"}, {"domain", directNames}, {"outboundTag", "direct"}});
    }
    // Names are never resolved here to choose a route: the region resolves what it carries.
    return {{"domainStrategy", "AsIs"}, {"rules", rules}};
}

} // namespace

nlohmann::ordered_json engineConfig(const std::optional<TunnelRequest> &tunnel, const KeptPorts &ports,
                                    quint16 statisticsPort) {
    // Without a tunnel the system's resolver answers, as it would without the service.
    const char *resolver = tunnel ? tunnelResolver : "localhost";
    Json config = {{"log", {{"access", "none"}, {"loglevel", "warning"}}},
                   {"inbounds", inbounds(tunnel, ports, statisticsPort)},
                   {"outbounds", outbounds(tunnel)},
                   {"dns", {{"servers", {resolver}}}},
                   {"routing", routing(tunnel)}};
    if (tunnel) {
        // The inbounds' byte counters, and the service that answers for them.
        config["stats"] = Json::object();
        config["api"] = {{"tag", statisticsTag}, {"services", {"StatsService"}}};
        config["policy"] = {{"system", {{"statsInboundUplink", true}, {"statsInboundDownlink", true}}}};
    }
    return config;
}

} // namespace ostrel::service
