/*
 * Collects, through an application-wide event filter, every child added to a
 * QNetworkAccessManager, and sorts them only when asked: openUrls drops entries that are gone, are
 * not replies, or are not to 127.0.0.1.
 */
#include "support/reply_watch.h"

#include <QChildEvent>
#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace ostrel::test {

ReplyWatch::ReplyWatch() {
    QCoreApplication::instance()->installEventFilter(this);
}

ReplyWatch::~ReplyWatch() {
    QCoreApplication::instance()->removeEventFilter(this);
}

bool ReplyWatch::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::ChildAdded && qobject_cast<QNetworkAccessManager *>(watched))
        m_children.append(static_cast<QChildEvent *>(event)->child());
    // Returning false lets each event go on to its target unchanged.
    return false;
}

QStringList ReplyWatch::openUrls() {
    QStringList urls;
    // A reply deleted since becomes a null QPointer, which qobject_cast turns into null, so it is
    // pruned here.
    m_children.removeIf([&urls](const QPointer<QObject> &child) {
        const auto *reply = qobject_cast<const QNetworkReply *>(child.data());
        if (!reply || reply->url().host() != QLatin1String("127.0.0.1")) return true;
        urls << reply->url().toString();
        return false;
    });
    return urls;
}

int ReplyWatch::openCount() {
    return int(openUrls().size());
}

} // namespace ostrel::test
