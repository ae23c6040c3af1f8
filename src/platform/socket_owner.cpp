#include "platform/socket_owner.h"

#include <QFile>
#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <linux/inet_diag.h>
#include <linux/netlink.h>
#include <linux/sock_diag.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace ostrel {

namespace {

constexpr int tcpListen = 0x0A;

const SocketOwnerLookup *installedLookup = nullptr;

// The kernel prints each 32-bit word of an address as the hexadecimal of its value in the machine's own
// byte order: copying the value back to memory gives the address's bytes in network order.
std::optional<QHostAddress> addressFrom(const QByteArray &hex, bool ipv6) {
    const int words = ipv6 ? 4 : 1;
    if (hex.size() != words * 8) return std::nullopt;
    quint8 bytes[16] = {};
    for (int word = 0; word < words; ++word) {
        bool ok = false;
        const quint32 value = hex.mid(word * 8, 8).toUInt(&ok, 16);
        if (!ok) return std::nullopt;
        std::memcpy(bytes + word * 4, &value, 4);
    }
    if (!ipv6) return QHostAddress(quint32(bytes[0]) << 24 | bytes[1] << 16 | bytes[2] << 8 | bytes[3]);
    return QHostAddress(bytes);
}

std::optional<TcpEndpoint> endpointFrom(const QByteArray &field, bool ipv6) {
    const qsizetype colon = field.indexOf(':');
    if (colon < 0) return std::nullopt;
    const std::optional<QHostAddress> address = addressFrom(field.left(colon), ipv6);
    bool ok = false;
    const uint port = field.mid(colon + 1).toUInt(&ok, 16);
    if (!address || !ok || port > 65535) return std::nullopt;
    return TcpEndpoint{*address, quint16(port)};
}

// "  0: 0100007F:1F90 00000000:0000 0A 00000000:00000000 00:00000000 00000000  1000 ..."
std::optional<TcpSocketRow> rowFrom(const QByteArray &line, bool ipv6) {
    const QList<QByteArray> fields = line.simplified().split(' ');
    if (fields.size() < 8) return std::nullopt;
    const std::optional<TcpEndpoint> local = endpointFrom(fields[1], ipv6);
    const std::optional<TcpEndpoint> remote = endpointFrom(fields[2], ipv6);
    bool stateOk = false;
    bool uidOk = false;
    const int state = fields[3].toInt(&stateOk, 16);
    const uint uid = fields[7].toUInt(&uidOk);
    if (!local || !remote || !stateOk || !uidOk) return std::nullopt;
    return TcpSocketRow{*local, *remote, state, uid};
}

QList<TcpSocketRow> kernelRows() {
    QList<TcpSocketRow> rows;
    for (const bool ipv6 : {false, true}) {
        QFile table(ipv6 ? QStringLiteral("/proc/net/tcp6") : QStringLiteral("/proc/net/tcp"));
        if (table.open(QIODevice::ReadOnly)) rows += parseTcpTable(table.readAll(), ipv6);
    }
    return rows;
}

// The kernel's own answer for one connection (sock_diag over netlink). Reading the whole tables costs
// milliseconds of the kernel's time each (it walks every hash bucket), which the service would pay for
// every request. An unknown connection is "none"; none as well, with `available` false, when the kernel
// offers no such lookup.
struct DiagAnswer {
    bool available = false;
    std::optional<uint> owner;
};

void copyAddress(const QHostAddress &address, __be32 (&words)[4]) {
    if (address.protocol() == QAbstractSocket::IPv4Protocol) {
        words[0] = htonl(address.toIPv4Address());
        return;
    }
    const Q_IPV6ADDR bytes = address.toIPv6Address();
    std::memcpy(words, bytes.c, sizeof(words));
}

DiagAnswer askKernel(const TcpEndpoint &local, const TcpEndpoint &remote) {
    struct {
        nlmsghdr header;
        inet_diag_req_v2 body;
    } request = {};
    request.header.nlmsg_len = sizeof(request);
    request.header.nlmsg_type = SOCK_DIAG_BY_FAMILY;
    request.header.nlmsg_flags = NLM_F_REQUEST;
    request.body.sdiag_family =
        local.address.protocol() == QAbstractSocket::IPv4Protocol ? AF_INET : AF_INET6;
    request.body.sdiag_protocol = IPPROTO_TCP;
    request.body.idiag_states = ~0u;
    request.body.id.idiag_sport = htons(local.port);
    request.body.id.idiag_dport = htons(remote.port);
    copyAddress(local.address, request.body.id.idiag_src);
    copyAddress(remote.address, request.body.id.idiag_dst);
    request.body.id.idiag_cookie[0] = request.body.id.idiag_cookie[1] = INET_DIAG_NOCOOKIE;

    const int fd = ::socket(AF_NETLINK, SOCK_DGRAM | SOCK_CLOEXEC, NETLINK_SOCK_DIAG);
    if (fd < 0) return {};
    sockaddr_nl kernel = {};
    kernel.nl_family = AF_NETLINK;
    alignas(nlmsghdr) char reply[1024];
    ssize_t size = -1;
    if (::sendto(fd, &request, sizeof(request), 0, reinterpret_cast<sockaddr *>(&kernel), sizeof(kernel)) ==
        ssize_t(sizeof(request)))
        size = ::recv(fd, reply, sizeof(reply), 0);
    ::close(fd);
    const auto *header = reinterpret_cast<const nlmsghdr *>(reply);
    if (size < ssize_t(sizeof(nlmsghdr)) || !NLMSG_OK(header, size)) return {};
    if (header->nlmsg_type == NLMSG_ERROR) {
        const auto *error = static_cast<const nlmsgerr *>(NLMSG_DATA(header));
        if (header->nlmsg_len >= NLMSG_LENGTH(sizeof(nlmsgerr)) && error->error == -ENOENT) return {true, {}};
        return {};
    }
    if (header->nlmsg_type != SOCK_DIAG_BY_FAMILY || header->nlmsg_len < NLMSG_LENGTH(sizeof(inet_diag_msg)))
        return {};
    return {true, static_cast<const inet_diag_msg *>(NLMSG_DATA(header))->idiag_uid};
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
    for (qsizetype i = 1; i < lines.size(); ++i) // the first line names the columns
        if (const std::optional<TcpSocketRow> row = rowFrom(lines[i], ipv6)) rows.append(*row);
    return rows;
}

std::optional<uint> KernelSocketOwnerLookup::connectionOwner(const TcpEndpoint &local,
                                                             const TcpEndpoint &remote) const {
    if (const DiagAnswer answer = askKernel(local, remote); answer.available) return answer.owner;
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
    return std::any_of(owners.begin(), owners.end(),
                       [uid](uint owner) { return owner != uid && owner != 0; });
}

const SocketOwnerLookup &socketOwners() {
    static const KernelSocketOwnerLookup kernel;
    return installedLookup ? *installedLookup : kernel;
}

void setSocketOwners(const SocketOwnerLookup *replacement) {
    installedLookup = replacement;
}

} // namespace ostrel
