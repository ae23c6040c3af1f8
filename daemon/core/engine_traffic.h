#pragma once
// The tunnel's traffic as the proxy engine counts it: the bytes of its SOCKS inbounds, read from the
// engine's statistics service (gRPC over HTTP/2 without TLS, on a loopback port of its configuration).
// One call is a few hundred bytes on a connection that stays open, cheap enough to ask every second;
// starting the engine's command-line tool each time would not be, nor is Qt's HTTP/2 client (measured:
// some 3 ms of processor time a call, against a small fraction of that for these few frames). Cheaper
// still is not asking: an idle engine, woken for each call, takes more of a core than the service and the
// client together, so an answer is given again while the engine has read and written nothing since.
//
//     EngineTraffic traffic;
//     const EngineIo engineIo = [pid] { return readProcessIo(pid); };
//     const std::optional<Traffic> now = co_await traffic.query(statsPort, engineIo);

#include "core/process_io.h"

#include <QByteArray>
#include <QCoroTask>
#include <QTcpSocket>
#include <chrono>
#include <functional>
#include <optional>

namespace ostrel::service {

struct Traffic {
    qint64 up = 0;   // bytes the local programs sent
    qint64 down = 0; // bytes they received

    Traffic &operator+=(const Traffic &other) {
        up += other.up;
        down += other.down;
        return *this;
    }
    friend bool operator==(const Traffic &, const Traffic &) = default;
};

// The tags of the tunnel's SOCKS inbounds: their counters are the tunnel's traffic.
inline constexpr const char *socksInboundTagPrefix = "socks";

// A gRPC frame holding the statistics query for the SOCKS inbounds, without resetting the counters.
QByteArray trafficQueryFrame();
// The sum of the SOCKS inbounds' counters in a gRPC frame answering that query; none when the bytes are
// not such an answer.
std::optional<Traffic> trafficFromAnswer(const QByteArray &frame);

// What the engine process has read and written so far; none when that cannot be read.
using EngineIo = std::function<std::optional<ProcessIo>()>;

// One question at a time: the caller waits for each answer before it asks again.
class EngineTraffic {
public:
    // The traffic counted since the engine started, asked at 127.0.0.1:`port`; none without an answer
    // within a second. With `engineIo`, the last answer is given again without asking while the engine has
    // read and written nothing since it: every byte its SOCKS inbounds count goes through its reads and
    // writes (TCP only, they take no UDP), so its counters cannot have changed.
    QCoro::Task<std::optional<Traffic>> query(quint16 port, EngineIo engineIo = {});

    // The engine counts a byte just after it reads or writes it: an answer counts every byte moved before
    // the question only when the engine was idle for this long before it.
    static inline std::chrono::milliseconds settledAfter{500};

private:
    using Clock = std::chrono::steady_clock;
    struct LastAnswer {
        Traffic traffic;
        ProcessIo ioAfter; // the engine's counters just after the answer
        Clock::time_point at;
        bool complete = false; // counts every byte the engine moved before `ioAfter`
    };

    // Whether the engine moved no byte of traffic between `before` and `after`, the question's own.
    bool isComplete(const ProcessIo &before, const ProcessIo &after, qint64 requestBytes) const;
    // Writes `bytes` to the engine, counted for this question.
    void send(const QByteArray &bytes);
    // The connection to `port`, opened (with HTTP/2's preface) when there is none.
    QCoro::Task<bool> connectTo(quint16 port);
    // Reads frames until the answer on `stream` has ended; its DATA, or none.
    QCoro::Task<std::optional<QByteArray>> readAnswer(quint32 stream);
    // Counts an answer's `length` bytes against the flow-control windows, `streamTaken` of them by now on
    // `stream`, and gives room back where it runs short.
    void takeFromWindows(quint32 stream, quint32 length, quint32 streamTaken);
    void drop();

    QTcpSocket m_socket;
    quint16 m_port = 0;
    quint32 m_nextStream = 1;
    QByteArray m_input;
    QByteArray m_owed;             // frames the engine is owed, sent with the next question
    quint32 m_connectionTaken = 0; // answer bytes not given back to the connection's window yet
    std::optional<LastAnswer> m_last;
    // The bytes written to the engine and arrived from it during this question.
    qint64 m_sent = 0;
    qint64 m_received = 0;
};

} // namespace ostrel::service
