#pragma once
// The local ports the service keeps between runs: the two SOCKS ports the client set, and the port of
// the resolver. One small JSON file, written whole each time.
//
//     KeptPorts ports = readKeptPorts(paths.stateFile());
//     ports.socks5 = 1090;
//     writeKeptPorts(paths.stateFile(), ports);

#include <QString>

namespace ostrel::service {

struct KeptPorts {
    quint16 socks4 = 1081;
    quint16 socks5 = 1080;
    quint16 dns = 1053;

    friend bool operator==(const KeptPorts &, const KeptPorts &) = default;
};

// The ports in `file`; the defaults for a missing file and for each member that is missing or no port.
KeptPorts readKeptPorts(const QString &file);
// False when the file could not be written; the one before stays as it was.
bool writeKeptPorts(const QString &file, const KeptPorts &ports);

} // namespace ostrel::service
