#include "core/engine_traffic.h"

#include "core/service_log.h"

#include <QCoroAbstractSocket>
#include <QDeadlineTimer>
#include <QHostAddress>
#include <QtEndian>
#include <algorithm>
#include <utility>

namespace ostrel::service {

namespace {

using namespace std::chrono_literals;

const QByteArray queryPath = "/v2ray.core.app.stats.command.StatsService/QueryStats";
// Counter names read "inbound>>>TAG>>>traffic>>>uplink" or "...>>>downlink".
const QByteArray counterPrefix = QByteArray("inbound>>>") + socksInboundTagPrefix;
const QByteArray upSuffix = ">>>traffic>>>uplink";
const QByteArray downSuffix = ">>>traffic>>>downlink";

// Protocol-buffer wire types.
enum WireType { Varint = 0, Fixed64 = 1, LengthDelimited = 2, Fixed32 = 5 };
constexpr int maxAnswerSize = 64 * 1024;
// Half of HTTP/2's initial flow-control window (65,535 bytes), which this client never changes.
constexpr quint32 windowHalf = 32 * 1024;

// Reads one protocol-buffer message field by field; any malformed byte ends it as failed.
class MessageReader {
public:
    explicit MessageReader(QByteArrayView bytes) : m_bytes(bytes) {}

    bool atEnd() const { return m_position == m_bytes.size(); }
    bool failed() const { return m_failed; }

    // The next field's number and wire type.
    std::pair<quint64, int> tag() {
        const quint64 key = varint();
        return {key >> 3, int(key & 7)};
    }
    quint64 varint() {
        quint64 value = 0;
        for (int shift = 0; shift < 64 && !m_failed; shift += 7) {
            if (m_position >= m_bytes.size()) break;
            const auto byte = quint8(m_bytes[m_position++]);
            value |= quint64(byte & 0x7f) << shift;
            if (!(byte & 0x80)) return value;
        }
        m_failed = true;
        return 0;
    }
    QByteArrayView bytes() {
        const quint64 length = varint();
        if (m_failed || length > quint64(m_bytes.size() - m_position)) {
            m_failed = true;
            return {};
        }
        const QByteArrayView field = m_bytes.sliced(m_position, qsizetype(length));
        m_position += qsizetype(length);
        return field;
    }
    void skip(int wireType) {
        switch (wireType) {
        case Varint:
            varint();
            return;
        case LengthDelimited:
            bytes();
            return;
        case Fixed64:
        case Fixed32:
            skipFixed(wireType == Fixed64 ? 8 : 4);
            return;
        default:
            m_failed = true;
        }
    }

private:
    void skipFixed(qsizetype size) {
        if (size > m_bytes.size() - m_position)
            m_failed = true;
        else
            m_position += size;
    }

    QByteArrayView m_bytes;
    qsizetype m_position = 0;
    bool m_failed = false;
};

struct Counter {
    QByteArray name;
    qint64 value = 0;
};

// Stat { string name = 1; int64 value = 2; }
std::optional<Counter> readCounter(QByteArrayView bytes) {
    MessageReader reader(bytes);
    Counter counter;
    while (!reader.atEnd() && !reader.failed()) {
        const auto [field, wireType] = reader.tag();
        if (field == 1 && wireType == LengthDelimited)
            counter.name = reader.bytes().toByteArray();
        else if (field == 2 && wireType == Varint)
            counter.value = qint64(reader.varint());
        else
            reader.skip(wireType);
    }
    if (reader.failed()) return std::nullopt;
    return counter;
}

void addCounter(Traffic &traffic, const Counter &counter) {
    if (!counter.name.startsWith(counterPrefix) || counter.value < 0) return;
    if (counter.name.endsWith(upSuffix))
        traffic.up += counter.value;
    else if (counter.name.endsWith(downSuffix))
        traffic.down += counter.value;
}

// HTTP/2 (RFC 9113): the frames this client reads or writes, and their flags.
enum FrameType : quint8 {
    Data = 0,
    Headers = 1,
    ResetStream = 3,
    Settings = 4,
    Ping = 6,
    GoAway = 7,
    WindowUpdate = 8
};
enum FrameFlag : quint8 { Ack = 0x1, EndStream = 0x1, EndHeaders = 0x4 };
constexpr qsizetype frameHeaderSize = 9;
constexpr auto answerWithin = 1s;

QByteArray frame(quint8 type, quint8 flags, quint32 stream, const QByteArray &payload) {
    QByteArray header(frameHeaderSize, '\0');
    qToBigEndian(quint32(payload.size()) << 8 | type, header.data());
    header[4] = char(flags);
    qToBigEndian(stream, header.data() + 5);
    return header + payload;
}

QByteArray windowUpdate(quint32 stream, quint32 increment) {
    QByteArray payload(4, '\0');
    qToBigEndian(increment, payload.data());
    return frame(WindowUpdate, 0, stream, payload);
}

// An HPACK (RFC 7541) string: its length (all these are under 127 bytes) and the bytes, not Huffman-coded.
QByteArray hpackText(const QByteArray &text) {
    return char(text.size()) + text;
}

// The request's headers: POST and http from HPACK's static table, the rest as literals not indexed,
// so that no dynamic table is kept on either side.
QByteArray headersFrame(quint32 stream, quint16 port) {
    QByteArray block;
    block += char(0x83);                                                      // :method POST
    block += char(0x86);                                                      // :scheme http
    block += char(0x04) + hpackText(queryPath);                               // :path (static name 4)
    block += char(0x01) + hpackText("127.0.0.1:" + QByteArray::number(port)); // :authority (name 1)
    block += char(0x0f) + (char(31 - 15) + hpackText("application/grpc"));    // content-type (name 31)
    block += char(0x00) + hpackText("te") + hpackText("trailers");
    return frame(Headers, EndHeaders, stream, block);
}

QByteArray protobufText(int field, const QByteArray &text) {
    // The texts here are far shorter than 128 bytes: their length is one byte.
    return char(field << 3 | LengthDelimited) + (char(text.size()) + text);
}

} // namespace

QByteArray trafficQueryFrame() {
    // QueryStatsRequest { string pattern = 1; bool reset = 2; }: reset stays false, its default.
    const QByteArray message = protobufText(1, counterPrefix);
    QByteArray frame(5, '\0'); // not compressed, then the length in four bytes, big-endian
    qToBigEndian(quint32(message.size()), frame.data() + 1);
    return frame + message;
}

std::optional<Traffic> trafficFromAnswer(const QByteArray &frame) {
    if (frame.size() < 5 || frame[0] != '\0') return std::nullopt;
    const quint32 length = qFromBigEndian<quint32>(frame.constData() + 1);
    if (length != quint32(frame.size() - 5)) return std::nullopt;
    // QueryStatsResponse { repeated Stat stat = 1; }
    MessageReader reader(QByteArrayView(frame).sliced(5));
    Traffic traffic;
    while (!reader.atEnd() && !reader.failed()) {
        const auto [field, wireType] = reader.tag();
        if (field != 1 || wireType != LengthDelimited) {
            reader.skip(wireType);
            continue;
        }
        const std::optional<Counter> counter = readCounter(reader.bytes());
        if (!counter) return std::nullopt;
        addCounter(traffic, *counter);
    }
    if (reader.failed()) return std::nullopt;
    return traffic;
}

QCoro::Task<std::optional<Traffic>> EngineTraffic::query(quint16 port, EngineIo engineIo) {
    const std::optional<ProcessIo> before = engineIo ? engineIo() : std::nullopt;
    const bool idle = before && m_last && *before == m_last->ioAfter;
    if (idle && m_last->complete) co_return m_last->traffic;
    const bool settled = idle && Clock::now() - m_last->at >= settledAfter;
    m_last.reset();
    m_sent = m_received = 0;
    const bool connected = co_await connectTo(port);
    if (!connected) co_return std::nullopt;
    const quint32 stream = m_nextStream;
    m_nextStream += 2;
    // What the engine is owed from the answers before goes out with the request: one wake-up of the engine
    // for each question.
    send(std::exchange(m_owed, {}) + headersFrame(stream, port) +
         frame(Data, EndStream, stream, trafficQueryFrame()));
    const qint64 requestBytes = m_sent;
    const std::optional<QByteArray> answer = co_await readAnswer(stream);
    if (!answer) {
        qCDebug(lcEngine) << "The engine's statistics did not answer";
        drop();
        co_return std::nullopt;
    }
    const std::optional<Traffic> traffic = trafficFromAnswer(*answer);
    if (!traffic) {
        qCWarning(lcEngine) << "The engine's statistics answered something else than counters";
        co_return traffic;
    }
    if (const std::optional<ProcessIo> after = before ? engineIo() : std::nullopt)
        m_last =
            LastAnswer{*traffic, *after, Clock::now(), settled && isComplete(*before, *after, requestBytes)};
    co_return traffic;
}

bool EngineTraffic::isComplete(const ProcessIo &before, const ProcessIo &after, qint64 requestBytes) const {
    // Nothing written after the request, and the engine read and wrote exactly what passed on this
    // connection (with the answer, the window update and ping it sends for each request).
    return m_sent == requestBytes && after - before == ProcessIo{m_sent, m_received};
}

void EngineTraffic::send(const QByteArray &bytes) {
    m_socket.write(bytes);
    m_sent += bytes.size();
}

QCoro::Task<bool> EngineTraffic::connectTo(quint16 port) {
    if (m_socket.state() == QAbstractSocket::ConnectedState && m_port == port) co_return true;
    drop();
    m_port = port;
    m_socket.connectToHost(QHostAddress::LocalHost, port);
    const bool connected = co_await qCoro(m_socket).waitForConnected(answerWithin);
    if (!connected) co_return false;
    // The client's preface, and settings that change nothing.
    send(QByteArray("PRI * HTTP/2.0\r\n\r\nSM\r\n\r\n") + frame(Settings, 0, 0, {}));
    co_return true;
}

QCoro::Task<std::optional<QByteArray>> EngineTraffic::readAnswer(quint32 stream) {
    QDeadlineTimer deadline(answerWithin);
    QByteArray data;
    while (!deadline.hasExpired()) {
        while (m_input.size() >= frameHeaderSize) {
            const auto length = qsizetype(qFromBigEndian<quint32>(m_input.constData()) >> 8);
            if (length > maxAnswerSize) co_return std::nullopt;
            if (m_input.size() < frameHeaderSize + length) break;
            const auto type = quint8(m_input[3]);
            const auto flags = quint8(m_input[4]);
            const quint32 frameStream = qFromBigEndian<quint32>(m_input.constData() + 5) & 0x7fffffff;
            const QByteArray payload = m_input.mid(frameHeaderSize, length);
            m_input.remove(0, frameHeaderSize + length);
            if (type == Settings && !(flags & Ack)) send(frame(Settings, Ack, 0, {}));
            // The engine pings each question to measure the connection; its answer goes with the next one.
            if (type == Ping && !(flags & Ack)) m_owed += frame(Ping, Ack, 0, payload);
            if (type == GoAway || (type == ResetStream && frameStream == stream)) co_return std::nullopt;
            if (frameStream != stream) continue;
            if (type == Data && length > 0) {
                data += payload;
                takeFromWindows(stream, quint32(length), quint32(data.size()));
            }
            if ((type == Data || type == Headers) && (flags & EndStream)) co_return data;
            if (data.size() > maxAnswerSize) co_return std::nullopt;
        }
        const auto left = std::chrono::milliseconds(std::max<qint64>(1, deadline.remainingTime()));
        const bool more = co_await qCoro(m_socket).waitForReadyRead(left);
        if (!more) co_return std::nullopt;
        const QByteArray arrived = m_socket.readAll();
        m_received += arrived.size();
        m_input += arrived;
    }
    co_return std::nullopt;
}

void EngineTraffic::takeFromWindows(quint32 stream, quint32 length, quint32 streamTaken) {
    // Given back once half a window is taken, as HTTP/2 peers do: an answer of a few hundred bytes gives
    // nothing back at once, and the connection's credit goes with a later question.
    m_connectionTaken += length;
    if (m_connectionTaken >= windowHalf) m_owed += windowUpdate(0, std::exchange(m_connectionTaken, 0));
    // A stream answers once: only a long answer needs more room before it ends.
    if (streamTaken >= windowHalf && streamTaken - length < windowHalf) {
        send(std::exchange(m_owed, {}) + windowUpdate(stream, streamTaken));
    }
}

void EngineTraffic::drop() {
    m_socket.abort();
    m_input.clear();
    m_owed.clear();
    m_connectionTaken = 0;
    m_nextStream = 1;
    m_last.reset();
}

} // namespace ostrel::service
