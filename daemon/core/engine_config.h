#pragma once
// The proxy engine's configuration for one run. Without a tunnel the engine only runs the resolver; with
// one it also opens the two SOCKS ports on 127.0.0.1 and sends their traffic to the region: SOCKS5 with
// the user name and password inside a WebSocket, in TLS for a wss address (the host name verified), and
// counts their bytes for its statistics service on `statisticsPort`.
//
//     const nlohmann::ordered_json config = engineConfig(request, ports, statisticsPort);   // a tunnel
//     const nlohmann::ordered_json resolverOnly = engineConfig(std::nullopt, ports);

#include "core/kept_ports.h"
#include "core/request_bodies.h"

#include <nlohmann/json.hpp>
#include <optional>

namespace ostrel::service {

// Where the resolver sends its questions while a tunnel is up: DNS over HTTPS, through the region.
inline constexpr const char *tunnelResolver = "https://1.1.1.1/dns-query";

// The tag of the statistics service's inbound and of the engine's route to the service.
inline constexpr const char *statisticsTag = "api";

nlohmann::ordered_json engineConfig(const std::optional<TunnelRequest> &tunnel, const KeptPorts &ports,
                                    quint16 statisticsPort = 0);

} // namespace ostrel::service
