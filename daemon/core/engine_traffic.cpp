#include "core/engine_traffic.h"

#include "core/service_log.h"

#include <QCoroNetworkReply>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QtEndian>
#include <memory>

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

EngineTraffic::EngineTraffic() {
    m_network.setProxy(QNetworkProxy::NoProxy);
}

QCoro::Task<std::optional<Traffic>> EngineTraffic::query(quint16 port) {
    QNetworkRequest request(
        QUrl(QStringLiteral("http://127.0.0.1:%1").arg(port) + QString::fromLatin1(queryPath)));
    // gRPC speaks HTTP/2 from the first byte; the connection stays open for the next question.
    request.setAttribute(QNetworkRequest::Http2DirectAttribute, true);
    request.setRawHeader("Content-Type", "application/grpc");
    request.setRawHeader("TE", "trailers");
    std::unique_ptr<QNetworkReply> reply(m_network.post(request, trafficQueryFrame()));
    reply->setReadBufferSize(maxAnswerSize);
    const bool finished = co_await qCoro(reply.get()).waitForFinished(1s);
    if (!finished || reply->error() != QNetworkReply::NoError) {
        qCDebug(lcEngine).noquote() << "The engine's statistics did not answer:"
                                    << (finished ? reply->errorString()
                                                 : QStringLiteral("no answer in time"));
        if (!finished) reply->abort();
        co_return std::nullopt;
    }
    const std::optional<Traffic> traffic = trafficFromAnswer(reply->read(maxAnswerSize));
    if (!traffic) qCWarning(lcEngine) << "The engine's statistics answered something else than counters";
    co_return traffic;
}

} // namespace ostrel::service
