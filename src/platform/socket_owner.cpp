/*
 * Answers socket-owner questions by reading /proc/net/tcp and /proc/net/tcp6 anew on each call.
 * Each row is parsed into local and remote endpoints, a state and a uid. connectionOwner matches a
 * non-listening row on both ends, and loopbackListenerOwners collects the uids of listening rows
 * on a port bound where loopback connections arrive. isForeignListener flags any such owner other
 * than the given uid and 0. socketOwners returns a lookup installed with setSocketOwners, or the
 * kernel one.
 */
#include "platform/socket_owner.h"

#include <QFile>
#include <cstring>

namespace ostrel {

namespace {

// The state value this code treats as a listening socket; each row's state field is parsed as hex
// and compared with it.
constexpr int tcpListen = 0x0A;

const SocketOwnerLookup *installedLookup = nullptr;

// The kernel prints each 32-bit word of an address as the hexadecimal of its value in the machine's own
// byte order: copying the value back to memory gives the address's bytes in network order.
std::optional<QHostAddress> addressFrom(const QByteArray &hex, bool ipv6) {
    const int words = ipv6 ? 4 : 1;
    // An IPv4 address must be exactly 8 hex digits and an IPv6 one 32; any other length rejects
    // the row.
    if (hex.size() != words * 8) return std::nullopt;
    quint8 bytes[16] = {};
    for (int word = 0; word < words; ++word) {
        bool ok = false;
        const quint32 value = hex.mid(word * 8, 8).toUInt(&ok, 16);
        if (!ok) return std::nullopt;
        // On a little-endian machine, "0100007F" parses to 0x0100007F, and memcpy stores the bytes
        // 7F 00 00 01, which is 127.0.0.1.
        std::memcpy(bytes + word * 4, &value, 4);
    }
    // The bytes are reassembled most significant first, because QHostAddress's quint32 constructor
    // takes the address as a number.
    if (!ipv6) return QHostAddress(quint32(bytes[0]) << 24 | bytes[1] << 16 | bytes[2] << 8 | bytes[3]);
    return QHostAddress(bytes);
}

std::optional<TcpEndpoint> endpointFrom(const QByteArray &field, bool ipv6) {
    const qsizetype colon = field.indexOf(':');
    if (colon < 0) return std::nullopt;
    const std::optional<QHostAddress> address = addressFrom(field.left(colon), ipv6);
    bool ok = false;
    // The port is hex, so "1F90" is 8080; values above 65535 are rejected rather than truncated.
    const uint port = field.mid(colon + 1).toUInt(&ok, 16);
    if (!address || !ok || port > 65535) return std::nullopt;
    return TcpEndpoint{*address, quint16(port)};
}

// "  0: 0100007F:1F90 00000000:0000 0A 00000000:00000000 00:00000000 00000000  1000 ..."
std::optional<TcpSocketRow> rowFrom(const QByteArray &line, bool ipv6) {
    // simplified drops the leading indent and collapses runs of spaces, so fields[0] is the slot
    // ("0:"), fields 1 and 2 the endpoints, field 3 the state and field 7 the uid.
    const QList<QByteArray> fields = line.simplified().split(' ');
    if (fields.size() < 8) return std::nullopt;
    const std::optional<TcpEndpoint> local = endpointFrom(fields[1], ipv6);
    const std::optional<TcpEndpoint> remote = endpointFrom(fields[2], ipv6);
    bool stateOk = false;
    bool uidOk = false;
    const int state = fields[3].toInt(&stateOk, 16);
    // The uid column is decimal, unlike the hex fields before it.
    const uint uid = fields[7].toUInt(&uidOk);
    if (!local || !remote || !stateOk || !uidOk) return std::nullopt;
    return TcpSocketRow{*local, *remote, state, uid};
}

QList<TcpSocketRow> kernelRows() {
    QList<TcpSocketRow> rows;
    // A table that cannot be opened is skipped, so the rows may come from one table only.
    for (const bool ipv6 : {false, true}) {
        QFile table(ipv6 ? QStringLiteral("/proc/net/tcp6") : QStringLiteral("/proc/net/tcp"));
        if (table.open(QIODevice::ReadOnly)) rows += parseTcpTable(table.readAll(), ipv6);
    }
    return rows;
}

bool sameEndpoint(const TcpEndpoint &listed, const TcpEndpoint &wanted) {
    return listed.port == wanted.port &&
           listed.address.isEqual(wanted.address, QHostAddress::TolerantConversion);
}

// Where a listener receives connections made to 127.0.0.1.
bool receivesLoopback(const QHostAddress &bound) {
    return bound.isEqual(QHostAddress::LocalHost, QHostAddress::TolerantConversion) ||
           bound == QHostAddress::AnyIPv4 || bound == QHostAddress::AnyIPv6;
}

} // namespace

QList<TcpSocketRow> parseTcpTable(const QByteArray &text, bool ipv6) {
    QList<TcpSocketRow> rows;
    const QList<QByteArray> lines = text.split('\n');
    // Malformed lines, including the empty one after the final newline, are dropped by rowFrom.
    for (qsizetype i = 1; i < lines.size(); ++i) // the first line names the columns
        if (const std::optional<TcpSocketRow> row = rowFrom(lines[i], ipv6)) rows.append(*row);
    return rows;
}

std::optional<uint> KernelSocketOwnerLookup::connectionOwner(const TcpEndpoint &local,
                                                             const TcpEndpoint &remote) const {
    // The first matching row wins, and the tables are read at the moment of asking.
    for (const TcpSocketRow &row : kernelRows())
        if (row.state != tcpListen && sameEndpoint(row.local, local) && sameEndpoint(row.remote, remote))
            return row.uid;
    return std::nullopt;
}

QList<uint> KernelSocketOwnerLookup::loopbackListenerOwners(quint16 port) const {
    QList<uint> owners;
    for (const TcpSocketRow &row : kernelRows())
        if (row.state == tcpListen && row.local.port == port && receivesLoopback(row.local.address))
            owners.append(row.uid);
    return owners;
}

bool isForeignListener(const SocketOwnerLookup &lookup, quint16 port, uint uid) {
    const QList<uint> owners = lookup.loopbackListenerOwners(port);
    // Owners with uid 0 (root) are not counted as foreign; an empty list gives false.
    return std::any_of(owners.begin(), owners.end(),
                       [uid](uint owner) { return owner != uid && owner != 0; });
}

const SocketOwnerLookup &socketOwners() {
    // The kernel lookup holds no state, so one static instance serves every call.
    static const KernelSocketOwnerLookup kernel;
    return installedLookup ? *installedLookup : kernel;
}

void setSocketOwners(const SocketOwnerLookup *replacement) {
    installedLookup = replacement;
}

} // namespace ostrel
