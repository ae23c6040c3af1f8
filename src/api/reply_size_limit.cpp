#include "api/reply_size_limit.h"

#include <QNetworkReply>

namespace ostrel {

ReplySizeLimit::ReplySizeLimit(QNetworkReply *reply, qint64 maxBytes) : _maxBytes(maxBytes) {
    _announced = QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [this, reply] {
        check(reply, reply->header(QNetworkRequest::ContentLengthHeader).toLongLong());
    });
    // Nobody reads before the reply has finished, so what is available is all that arrived.
    _arrived = QObject::connect(reply, &QNetworkReply::readyRead, reply,
                                [this, reply] { check(reply, reply->bytesAvailable()); });
}

ReplySizeLimit::~ReplySizeLimit() {
    QObject::disconnect(_announced);
    QObject::disconnect(_arrived);
}

void ReplySizeLimit::check(QNetworkReply *reply, qint64 size) {
    if (_exceeded || size <= _maxBytes) return;
    _exceeded = true;
    // On a later turn: aborting finishes the reply at once, and a waiter resuming inside this signal could
    // delete the reply under it.
    QMetaObject::invokeMethod(reply, &QNetworkReply::abort, Qt::QueuedConnection);
}

} // namespace ostrel
