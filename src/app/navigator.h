#pragma once
// The route stack of the program (the navigator key). Screens push and pop named routes from the route
// table; the root view mirrors the stack in a StackView, and logic tests use it without any QML.

#include "app/route.h"
#include "app/route_observer.h"

#include <QCoroTask>
#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <stdexcept>

class QQmlEngine;
class QJSEngine;

namespace ostrel {

// Raised for a route name outside the route table: a programming error, never a user's.
class UnknownRouteError : public std::invalid_argument {
public:
    explicit UnknownRouteError(const QString &name);
};

class Navigator : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool canPop READ canPop NOTIFY stackChanged)
    Q_PROPERTY(int depth READ depth NOTIFY stackChanged)
    Q_PROPERTY(QString currentRouteName READ currentRouteName NOTIFY stackChanged)

public:
    // No default argument: a QML singleton with a default constructor would bypass create().
    explicit Navigator(QObject *parent);
    ~Navigator() override;
    static Navigator *create(QQmlEngine *, QJSEngine *);

    // Pushes `name`; completes with the result the route is popped with, or an invalid QVariant ("no
    // result") when it is removed any other way. Throws UnknownRouteError for a name outside the table.
    QCoro::Task<QVariant> pushNamed(QString name, QVariant arguments = {},
                                    RouteTransition transition = RouteTransition::Page);
    // Replaces the top route; the replaced one completes with `result`.
    QCoro::Task<QVariant> pushReplacementNamed(QString name, QVariant arguments = {}, QVariant result = {});
    // Pushes `name` and removes every route below it; the removed ones complete with no result.
    QCoro::Task<QVariant> pushNamedAndRemoveAll(QString name, QVariant arguments = {});
    // Pops the top route with `result`. The last route is never popped: false then.
    Q_INVOKABLE bool pop(const QVariant &result = {});
    // Removes `route` with `result`, wherever it stands: routes pushed over it stay. A screen closes its
    // own route with this, never "whatever is on top". False when `route` is not on the stack or is the
    // last route.
    bool remove(Route *route, const QVariant &result = {});
    // Pops until the top route is named `name` (or only one route is left).
    Q_INVOKABLE void popUntil(const QString &name);

    // QML's forms of the pushes: they start the push and do not wait. False for an unknown name.
    Q_INVOKABLE bool push(const QString &name, const QVariant &arguments = {});
    Q_INVOKABLE bool pushReplacement(const QString &name, const QVariant &arguments = {});
    Q_INVOKABLE bool replaceAll(const QString &name, const QVariant &arguments = {});

    bool canPop() const { return m_stack.size() > 1; }
    int depth() const { return int(m_stack.size()); }
    QString currentRouteName() const;
    Route *currentRoute() const { return m_stack.isEmpty() ? nullptr : m_stack.last(); }
    // The route names from the bottom of the stack to the top.
    QStringList routeNames() const;
    RouteObserver &observer() { return m_observer; }

signals:
    void stackChanged();
    // For the root view's StackView: keep the first `keep` pages, then show `route` on top of them.
    void routeShown(ostrel::Route *route, int keep);
    // For the root view's StackView: remove pages from the top until `depth` remain.
    void routesPopped(int depth);
    // For the root view's StackView: the page at `index` (from the bottom) left; the pages above it stay.
    void routeRemoved(int index);

private:
    Route *makeRoute(const QString &name, const QVariant &arguments, RouteTransition transition);
    void show(Route *route, int keep);
    void popTo(int depth, const QVariant &result);
    bool startFromQml(const QString &name, const std::function<QCoro::Task<QVariant>()> &start);
    static QCoro::Task<QVariant> resultOf(Completion<QVariant> result);

    QList<Route *> m_stack;
    RouteObserver m_observer;
    int m_nextRouteId = 1;
};

// The program's navigator.
Navigator &navigator();

} // namespace ostrel
