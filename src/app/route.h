#pragma once
// One entry of the route stack: a named route with its arguments, alive while its page is shown.

#include "common/completion.h"

#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace ostrel {

enum class RouteTransition {
    Page, // the ordinary page transition
    Fade, // a plain opacity fade (the fade-in route)
};

class Route : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Routes are made by the Navigator")
    Q_PROPERTY(int id READ id CONSTANT)
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QVariant arguments READ arguments CONSTANT)
    Q_PROPERTY(bool fade READ fades CONSTANT)
    Q_PROPERTY(QUrl pageUrl READ pageUrl CONSTANT)
    Q_PROPERTY(bool active READ isActive NOTIFY activeChanged)

public:
    Route(int id, QString name, QVariant arguments, RouteTransition transition, QObject *parent);

    int id() const { return m_id; }
    QString name() const { return m_name; }
    QVariant arguments() const { return m_arguments; }
    bool fades() const { return m_transition == RouteTransition::Fade; }
    QUrl pageUrl() const { return m_pageUrl; }
    // True while the route is on the stack (shown or covered).
    bool isActive() const { return m_active; }

    // The page built for this route; the route stays alive until that page is gone, so a page that is
    // still animating out can read it.
    Q_INVOKABLE void attachPage(QObject *page);
    // Takes the route off the stack with `result`; its waiter resumes with it on a later turn.
    void finish(const QVariant &result);
    // What the route was finished with, for its pusher to co_await.
    Completion<QVariant> result() const { return m_result; }

signals:
    void activeChanged();
    void finished(QVariant result);

private:
    void releaseWhenUnused();

    int m_id;
    QString m_name;
    QVariant m_arguments;
    RouteTransition m_transition;
    QUrl m_pageUrl;
    QPointer<QObject> m_page;
    Completion<QVariant> m_result;
    bool m_active = true;
};

} // namespace ostrel
