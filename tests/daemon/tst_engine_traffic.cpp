// The engine's statistics as gRPC frames: the query asks for the SOCKS inbounds' counters without
// resetting them, and an answer sums them; anything that is not such an answer gives none.

#include "core/engine_traffic.h"
#include "support/test_main.h"

#include <QtEndian>

using namespace ostrel::service;

namespace {

// Protobuf base-128 varint: seven bits per byte, lowest group first, top bit set on every byte but
// the last; 300 gives 0xAC (44 | 0x80) then 0x02.
QByteArray varint(quint64 value) {
    QByteArray bytes;
    do {
        bytes += char((value & 0x7f) | (value > 0x7f ? 0x80 : 0));
        value >>= 7;
    } while (value);
    return bytes;
}

// The key byte is field << 3 | 2, wire type 2 for length-delimited, so field 1 gives 0x0A; a
// single byte holds fields up to 15.
QByteArray lengthDelimited(int field, const QByteArray &bytes) {
    return char(field << 3 | 2) + varint(quint64(bytes.size())) + bytes;
}

// One repeated entry in field 1, holding the name as field 1 and the value as varint field 2,
// whose key is 2 << 3 with wire type 0.
QByteArray counter(const QByteArray &name, quint64 value) {
    return lengthDelimited(1, lengthDelimited(1, name) + char(2 << 3) + varint(value));
}

// gRPC framing: a flag byte left at 0 for uncompressed, then the message length as four big-endian
// bytes.
QByteArray frame(const QByteArray &message) {
    QByteArray header(5, '\0');
    qToBigEndian(quint32(message.size()), header.data() + 1);
    return header + message;
}

// Summed over both SOCKS inbounds, up is 300 + 5 = 305 and down is 70000 + 1 = 70001, the values
// the rows expect.
const QByteArray fourCounters = counter("inbound>>>socks5-in>>>traffic>>>uplink", 300) +
                                counter("inbound>>>socks5-in>>>traffic>>>downlink", 70000) +
                                counter("inbound>>>socks4-in>>>traffic>>>uplink", 5) +
                                counter("inbound>>>socks4-in>>>traffic>>>downlink", 1);

} // namespace

class EngineTrafficTest : public QObject {
    Q_OBJECT

private slots:
    void theQueryAsksForTheSocksCountersWithoutReset() {
        const QByteArray pattern = "inbound>>>socks";
        // The request carries only the pattern in field 1, so no reset field is sent.
        QCOMPARE(trafficQueryFrame(), frame(lengthDelimited(1, pattern)));
    }

    void answers_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("read");
        QTest::addColumn<qint64>("up");
        QTest::addColumn<qint64>("down");
        QTest::addRow("both inbounds") << frame(fourCounters) << true << 305ll << 70001ll;
        QTest::addRow("no counter yet") << frame({}) << true << 0ll << 0ll;
        // The api inbound's counter and a stray varint field 3 are skipped, leaving the sums at
        // 305 and 70001.
        QTest::addRow("other counters and fields are left out")
            << frame(counter("inbound>>>api>>>traffic>>>uplink", 99) + fourCounters + char(3 << 3) +
                     varint(7))
            << true << 305ll << 70001ll;
        QTest::addRow("cut short") << frame(fourCounters).chopped(3) << false << 0ll << 0ll;
        // Byte 6 is the inner length, after five header bytes and the key; 0x7f claims 127 bytes,
        // more than follow.
        QTest::addRow("length beyond the message")
            << frame(lengthDelimited(1, "inbound>>>socks5-in")).replace(6, 1, "\x7f") << false << 0ll << 0ll;
        QTest::addRow("compressed frame")
            << QByteArray(1, '\1') + frame(fourCounters).mid(1) << false << 0ll << 0ll;
        QTest::addRow("not gRPC") << QByteArray("false") << false << 0ll << 0ll;
        QTest::addRow("empty") << QByteArray() << false << 0ll << 0ll;
    }
    void answers() {
        QFETCH(QByteArray, answer);
        QFETCH(bool, read);
        QFETCH(qint64, up);
        QFETCH(qint64, down);
        const std::optional<Traffic> traffic = trafficFromAnswer(answer);
        QCOMPARE(traffic.has_value(), read);
        if (read) QCOMPARE(*traffic, (Traffic{up, down}));
    }
};

OSTREL_TEST_MAIN(EngineTrafficTest)
#include "tst_engine_traffic.moc"
