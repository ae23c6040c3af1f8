/*
 * Keeps the program's stack of named routes and uses signals to tell the root view how to change
 * its pages. Each push creates a Route with the next id and changes m_stack. It then emits
 * routeShown, routesPopped or routeRemoved, followed by stackChanged, and returns a task that
 * completes when that route's finish is called. Each way a route leaves the stack calls finish,
 * and the observer hears when the top route is covered or uncovered. The QML push methods check
 * the name first and start the task detached.
 */
#include "app/navigator.h"

#include "app/route_table.h"
#include "platform/logging.h"
#include "utils/detached_task.h"

#include <QJSEngine>

namespace ostrel {

UnknownRouteError::UnknownRouteError(const QString &name)
    : std::invalid_argument(("Unknown route: " + name).toStdString()) {}

Navigator::Navigator(QObject *parent) : QObject(parent) {}

Navigator::~Navigator() {
    // Nobody may wait forever on a route of a navigator that is gone.
    for (Route *route : std::as_const(m_stack))
        route->finish({});
}

Navigator *Navigator::create(QQmlEngine *, QJSEngine *) {
    // CppOwnership keeps the QML engine from deleting the process-wide instance it is handed.
    QJSEngine::setObjectOwnership(&navigator(), QJSEngine::CppOwnership);
    return &navigator();
}

QString Navigator::currentRouteName() const {
    return m_stack.isEmpty() ? QString() : m_stack.last()->name();
}

QStringList Navigator::routeNames() const {
    QStringList names;
    for (const Route *route : m_stack)
        names << route->name();
    return names;
}

QCoro::Task<QVariant> Navigator::pushNamed(QString name, QVariant arguments, RouteTransition transition) {
    Route *route = makeRoute(name, arguments, transition);
    Route *covered = currentRoute();
    m_stack.append(route);
    show(route, depth() - 1);
    // The observer is told only after the stack and the view have changed.
    if (covered) m_observer.routeCovered(covered->id());
    return resultOf(route->result());
}

QCoro::Task<QVariant> Navigator::pushReplacementNamed(QString name, QVariant arguments, QVariant result) {
    Route *route = makeRoute(name, arguments, RouteTransition::Page);
    // On an empty stack nothing is replaced, and this acts as a plain push.
    Route *replaced = m_stack.isEmpty() ? nullptr : m_stack.takeLast();
    m_stack.append(route);
    show(route, depth() - 1);
    // The replaced route is finished after the new one is shown, and the observer gets no cover
    // notice.
    if (replaced) replaced->finish(result);
    return resultOf(route->result());
}

QCoro::Task<QVariant> Navigator::pushNamedAndRemoveAll(QString name, QVariant arguments) {
    Route *route = makeRoute(name, arguments, RouteTransition::Page);
    // Installs a one-route stack and hands back the old routes, which are finished from the top
    // down.
    const QList<Route *> removed = std::exchange(m_stack, {route});
    show(route, 0);
    for (auto it = removed.rbegin(); it != removed.rend(); ++it)
        (*it)->finish({});
    return resultOf(route->result());
}

bool Navigator::pop(const QVariant &result) {
    if (!canPop()) {
        qCWarning(lcUi).noquote() << "Pop ignored: there is no route below" << currentRouteName();
        return false;
    }
    popTo(depth() - 1, result);
    return true;
}

bool Navigator::remove(Route *route, const QVariant &result) {
    const qsizetype index = m_stack.indexOf(route);
    // False when the route is not on the stack or is the only route left; with two or more routes,
    // even the bottom one can be removed.
    if (index < 0 || !canPop()) return false;
    // The top route goes through pop, so the view gets routesPopped and the observer hears of the
    // uncovered route.
    if (index == m_stack.size() - 1) return pop(result);
    m_stack.removeAt(index);
    emit routeRemoved(int(index));
    emit stackChanged();
    route->finish(result);
    return true;
}

void Navigator::popUntil(const QString &name) {
    int keep = depth();
    // Walks down from the top. For example, with A,B,C,D and the name B, keep stops at 2 and C and
    // D are popped. A name that is absent stops at 1, leaving only the bottom route.
    while (keep > 1 && m_stack[keep - 1]->name() != name)
        --keep;
    if (keep < depth()) popTo(keep, {});
}

void Navigator::popTo(int keep, const QVariant &result) {
    const QList<Route *> removed = m_stack.mid(keep);
    // The stack is shortened and the signals are sent before any route finishes, so code resumed
    // by a finished route already sees the new stack.
    m_stack.resize(keep);
    emit routesPopped(keep);
    emit stackChanged();
    // The top route takes the result; routes popped along with it have none.
    for (qsizetype i = removed.size() - 1; i >= 0; --i)
        removed[i]->finish(i == removed.size() - 1 ? result : QVariant());
    // Needs keep to be at least 1, which pop and popUntil both ensure; an empty stack has no last
    // route.
    m_observer.routeUncovered(m_stack.last()->id());
}

bool Navigator::push(const QString &name, const QVariant &arguments) {
    // The lambda captures by reference, but startFromQml calls it before returning, and pushNamed
    // copies its by-value parameters.
    return startFromQml(name, [&] { return pushNamed(name, arguments); });
}

bool Navigator::pushReplacement(const QString &name, const QVariant &arguments) {
    return startFromQml(name, [&] { return pushReplacementNamed(name, arguments); });
}

bool Navigator::replaceAll(const QString &name, const QVariant &arguments) {
    return startFromQml(name, [&] { return pushNamedAndRemoveAll(name, arguments); });
}

bool Navigator::startFromQml(const QString &name, const std::function<QCoro::Task<QVariant>()> &start) {
    // Checked here so that QML gets false instead of an exception raised inside the detached task.
    if (!RouteTable::contains(name)) {
        qCCritical(lcUi).noquote() << "Unknown route:" << name;
        return false;
    }
    runDetached(withoutResult(start()), lcUi());
    return true;
}

Route *Navigator::makeRoute(const QString &name, const QVariant &arguments, RouteTransition transition) {
    if (!RouteTable::contains(name)) {
        qCCritical(lcUi).noquote() << "Unknown route:" << name;
        throw UnknownRouteError(name);
    }
    // The route is parented to the navigator; ids start at 1 and grow by one for each route made.
    return new Route(m_nextRouteId++, name, arguments, transition, this);
}

void Navigator::show(Route *route, int keep) {
    qCDebug(lcUi).noquote() << "Showing route" << route->name() << "above" << keep << "routes";
    emit routeShown(route, keep);
    emit stackChanged();
}

QCoro::Task<QVariant> Navigator::resultOf(Completion<QVariant> result) {
    co_return co_await result;
}

Navigator &navigator() {
    // Lives until the process ends, like the facade that holds it.
    static Navigator *const instance = new Navigator(nullptr);
    return *instance;
}

} // namespace ostrel
