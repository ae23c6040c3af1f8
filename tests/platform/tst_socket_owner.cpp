// Who owns a TCP socket: the kernel's tables as text (both address families, the byte order of their
// addresses), and the live tables for a connection and a listener of this process.

#include "platform/socket_owner.h"
#include "support/test_main.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <unistd.h>

using namespace ostrel;

namespace {

// Three rows as /proc/net/tcp lists them: 127.0.0.1:33337 listening (user 1000), a connection from
// 127.0.0.1:40000 to it (user 1001), and a line that is not a row.
const QByteArray ipv4Table =
    "  sl  local_address rem_address   st tx_queue rx_queue tr tm->when retrnsmt   uid  timeout inode\n"
    "   0: 0100007F:8239 00000000:0000 0A 00000000:00000000 00:00000000 00000000  1000        0 1 1 0\n"
    "   1: 0100007F:9C40 0100007F:8239 01 00000000:00000000 00:00000000 00000000  1001        0 2 1 0\n"
    "   2: garbage\n";
// ::1:8080 listening (user 0) and ::ffff:127.0.0.1:443 listening (user 7), as /proc/net/tcp6 lists them.
const QByteArray ipv6Table =
    "  sl  local_address                         remote_address                        st tx_queue rx_queue "
    "tr "
    "tm->when retrnsmt   uid  timeout inode\n"
    "   0: 00000000000000000000000001000000:1F90 00000000000000000000000000000000:0000 0A 00000000:00000000 "
    "00:00000000 00000000     0        0 3 1 0\n"
    "   1: 0000000000000000FFFF00000100007F:01BB 00000000000000000000000000000000:0000 0A 00000000:00000000 "
    "00:00000000 00000000     7        0 4 1 0\n";

} // namespace

class SocketOwnerTest : public QObject {
    Q_OBJECT

private slots:
    void tablesAreRead() {
        const QList<TcpSocketRow> ipv4 = parseTcpTable(ipv4Table, false);
        QCOMPARE(ipv4.size(), 2);
        QCOMPARE(ipv4[0].local.address, QHostAddress(QStringLiteral("127.0.0.1")));
        QCOMPARE(ipv4[0].local.port, 33337);
        QCOMPARE(ipv4[0].state, 0x0A);
        QCOMPARE(ipv4[0].uid, 1000u);
        QCOMPARE(ipv4[1].local.port, 40000);
        QCOMPARE(ipv4[1].remote.port, 33337);
        QCOMPARE(ipv4[1].uid, 1001u);

        const QList<TcpSocketRow> ipv6 = parseTcpTable(ipv6Table, true);
        QCOMPARE(ipv6.size(), 2);
        QCOMPARE(ipv6[0].local.address, QHostAddress(QStringLiteral("::1")));
        QCOMPARE(ipv6[0].local.port, 8080);
        QCOMPARE(ipv6[1].local.address, QHostAddress(QStringLiteral("::ffff:127.0.0.1")));
        QCOMPARE(ipv6[1].uid, 7u);
    }

    void theKernelNamesThisProcessesUser() {
        QTcpServer listener;
        QVERIFY(listener.listen(QHostAddress::LocalHost, 0));
        QTcpSocket client;
        client.connectToHost(QHostAddress::LocalHost, listener.serverPort());
        QVERIFY(client.waitForConnected(2000));
        QVERIFY(listener.waitForNewConnection(2000));
        const KernelSocketOwnerLookup kernel;
        const std::optional<uint> owner = kernel.connectionOwner({client.localAddress(), client.localPort()},
                                                                 {client.peerAddress(), client.peerPort()});
        QCOMPARE(owner, std::optional<uint>(getuid()));
        QCOMPARE(kernel.loopbackListenerOwners(listener.serverPort()), QList<uint>{getuid()});
        QVERIFY(!isForeignListener(kernel, listener.serverPort(), getuid()));
        QVERIFY(isForeignListener(kernel, listener.serverPort(), getuid() + 1) == (getuid() != 0));
        const quint16 closed = listener.serverPort();
        listener.close();
        QVERIFY(kernel.loopbackListenerOwners(closed).isEmpty());
    }
};

OSTREL_TEST_MAIN(SocketOwnerTest)
#include "tst_socket_owner.moc"
