#pragma once
// One HTTP/1.1 POST to a server on this machine, over a connection of its own, in the calling thread.
//
//     const LoopbackReply reply = co_await postOnce(url, {"text/plain", "1080"}, 500ms, 64 * 1024);
//     if (reply.outcome == LoopbackReply::Outcome::Answered) use(reply.body);
//
// The background service is asked for its statistics every second. The network access manager would take
// each of those requests through a thread of its own and read the reply's head one system call per byte,
// which cost the resting client more than everything else it does; Qt's own socket still takes some thirty
// system calls and several posted events for each, where a plain non-blocking socket takes about eighteen.

#include <QByteArray>
#include <QCoroTask>
#include <QString>
#include <QUrl>
#include <chrono>

namespace ostrel {

struct LoopbackRequest {
    QByteArray contentType; // no body and no Content-Type when empty
    QByteArray body;
    QByteArray accept; // no Accept header when empty
};

struct LoopbackReply {
    enum class Outcome {
        Answered, // `status` and `body` hold the reply
        TimedOut, // no complete reply within the time-out
        TooLarge, // the body was longer than the cap
        Failed,   // no reply: `error` says why
    };
    Outcome outcome = Outcome::Failed;
    int status = 0;
    QByteArray body;
    QString error;
};

// POSTs `request` to the plain http `url`, whose host is an IP address or "localhost" (no name is looked
// up), and waits up to `timeout` for the whole reply, whose body may hold at most `maxBody` bytes. The
// connection is closed afterwards, whatever happened.
QCoro::Task<LoopbackReply> postOnce(QUrl url, LoopbackRequest request, std::chrono::milliseconds timeout,
                                    qint64 maxBody);

} // namespace ostrel
