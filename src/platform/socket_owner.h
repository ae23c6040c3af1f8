#pragma once
// Which user owns a TCP socket on this machine, as the kernel's socket tables (/proc/net/tcp and tcp6)
// list it. The background service asks it of every connection it accepts (only its own user may talk to
// it); the client asks it of the service's listener before it hands over a proxy token. Tests install a
// lookup of their own.
//
//     const std::optional<uint> peer = socketOwners().connectionOwner(peerEnd, serviceEnd);
//     if (isForeignListener(socketOwners(), 33337, getuid())) ...

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <optional>

namespace ostrel {

struct TcpEndpoint {
    QHostAddress address;
    quint16 port = 0;
};

// One row of a kernel socket table.
struct TcpSocketRow {
    TcpEndpoint local;
    TcpEndpoint remote;
    int state = 0; // the kernel's TCP state number
    uint uid = 0;
};

// The rows of /proc/net/tcp (`ipv6` false) or /proc/net/tcp6 text; lines that do not parse are skipped.
QList<TcpSocketRow> parseTcpTable(const QByteArray &text, bool ipv6);

class SocketOwnerLookup {
public:
    virtual ~SocketOwnerLookup() = default;
    // The owner of the socket whose own end is `local` and whose other end is `remote`; none when no such
    // connection is listed.
    virtual std::optional<uint> connectionOwner(const TcpEndpoint &local,
                                                const TcpEndpoint &remote) const = 0;
    // The owners of the sockets listening where a connection to 127.0.0.1:`port` arrives (bound to
    // 127.0.0.1 or to every address); empty when nobody listens there.
    virtual QList<uint> loopbackListenerOwners(quint16 port) const = 0;
};

// Reads the kernel's tables at every question.
class KernelSocketOwnerLookup final : public SocketOwnerLookup {
public:
    std::optional<uint> connectionOwner(const TcpEndpoint &local, const TcpEndpoint &remote) const override;
    QList<uint> loopbackListenerOwners(quint16 port) const override;
};

// True when someone listens where a connection to 127.0.0.1:`port` arrives who is neither `uid` nor the
// administrator (root). False when nobody listens there.
bool isForeignListener(const SocketOwnerLookup &lookup, quint16 port, uint uid);

// The process-wide lookup: the kernel's unless a test installed another.
const SocketOwnerLookup &socketOwners();
// Installs `replacement` (not owned); nullptr goes back to the kernel's tables.
void setSocketOwners(const SocketOwnerLookup *replacement);

} // namespace ostrel
