/*
 * Sends one HTTP request and waits for it: a local event loop runs until the reply finishes or a
 * single-shot timer quits it, and a reply still unfinished then is aborted and leaves the exchange
 * with status 0.
 */
#include "support/blocking_http_client.h"

#include <QBuffer>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace ostrel::test {

HttpExchange httpRequest(const QByteArray &method, const QUrl &url, const QByteArray &body,
                         const HttpHeaders &headers, std::chrono::milliseconds timeout) {
    QNetworkAccessManager manager;
    QNetworkRequest request(url);
    // A 3xx answer comes back as it is, with its Location readable, instead of being followed.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    for (const auto &[name, value] : headers)
        request.setRawHeader(name, value);
    // The buffer outlives the reply, which reads the body from it while sending.
    QBuffer payload;
    payload.setData(body);
    payload.open(QIODevice::ReadOnly);
    QNetworkReply *reply = manager.sendCustomRequest(request, method, &payload);

    QEventLoop loop;
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    deadline.start(timeout);
    // A reply that already finished would never signal the loop to quit.
    if (!reply->isFinished()) loop.exec();

    HttpExchange exchange;
    if (reply->isFinished()) {
        exchange.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        exchange.body = reply->readAll();
        exchange.contentType = reply->rawHeader(QByteArrayLiteral("Content-Type"));
        exchange.location = reply->rawHeader(QByteArrayLiteral("Location"));
    } else {
        reply->abort();
    }
    // Deleted here, before the manager that created it goes out of scope.
    delete reply;
    return exchange;
}

} // namespace ostrel::test
