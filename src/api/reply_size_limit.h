#pragma once
// A cap on what one reply may bring into memory: a broken or hostile server could otherwise send gigabytes.
//
//     ReplySizeLimit limit(reply, ReplySizeLimit::remoteApi);
//     co_await reply;
//     if (limit.wasExceeded()) ...   // the reply was aborted; its body is incomplete

#include <QMetaObject>
#include <QtGlobal>

class QNetworkReply;

namespace ostrel {

class ReplySizeLimit {
public:
    // Bytes of a body: the remote API's largest lists are far below this.
    static constexpr qint64 remoteApi = 4 * 1024 * 1024;
    // The background service answers with a word or a short JSON object.
    static constexpr qint64 backgroundService = 64 * 1024;

    // Aborts `reply` as soon as it announces or holds more than `maxBytes` of body.
    ReplySizeLimit(QNetworkReply *reply, qint64 maxBytes);
    // Stops watching; the reply may live on.
    ~ReplySizeLimit();
    ReplySizeLimit(const ReplySizeLimit &) = delete;
    ReplySizeLimit &operator=(const ReplySizeLimit &) = delete;

    bool wasExceeded() const { return _exceeded; }

private:
    void check(QNetworkReply *reply, qint64 size);

    qint64 _maxBytes;
    bool _exceeded = false;
    QMetaObject::Connection _announced;
    QMetaObject::Connection _arrived;
};

} // namespace ostrel
