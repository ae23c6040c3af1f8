#pragma once
// The proxy engine's configuration for one run. Without a tunnel the engine only runs the resolver; with
// one it also opens the two SOCKS ports on 127.0.0.1 and sends their traffic to the region: SOCKS5 with
// the user name and password inside a WebSocket, in TLS for a wss address (the host name verified).
//
//     const nlohmann::ordered_json config = engineConfig(request, ports);   // a tunnel
//     const nlohmann::ordered_json resolverOnly = engineConfig(std::nullopt, ports);

#include "core/kept_ports.h"
#include "core/request_bodies.h"

#include <nlohmann/json.hpp>
#include <optional>

namespace ostrel::service {

// Where the resolver sends its questions while a tunnel is up: DNS over HTTPS, through the region.
inline constexpr const char *tunnelResolver = "https://1.1.1.1/dns-query";

nlohmann::ordered_json engineConfig(const std::optional<TunnelRequest> &tunnel, const KeptPorts &ports);

} // namespace ostrel::service
