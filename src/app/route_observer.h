#pragma once
// Tells subscribed screens when a route is pushed above theirs (covered) and when the route above
// theirs was popped (uncovered).

#include <QHash>

namespace ostrel {

class RouteAware {
public:
    virtual ~RouteAware() = default;
    // Another route was pushed on top of the subscribed one.
    virtual void didPushNext() {}
    // The route above the subscribed one was popped: it is visible again.
    virtual void didPopNext() {}
};

class RouteObserver {
public:
    void subscribe(RouteAware *aware, int routeId);
    void unsubscribe(RouteAware *aware);

    // Called by the Navigator after it changed the stack.
    void routeCovered(int routeId) const;
    void routeUncovered(int routeId) const;

private:
    QMultiHash<int, RouteAware *> m_subscribers;
};

} // namespace ostrel
