/*
 * Maps route ids to subscribers and calls didPushNext or didPopNext on each subscriber of the
 * given route.
 */
#include "app/route_observer.h"

namespace ostrel {

void RouteObserver::subscribe(RouteAware *aware, int routeId) {
    // Removing first keeps each subscriber under one route only, so subscribing again moves it.
    unsubscribe(aware);
    m_subscribers.insert(routeId, aware);
}

void RouteObserver::unsubscribe(RouteAware *aware) {
    for (auto it = m_subscribers.begin(); it != m_subscribers.end();)
        it = it.value() == aware ? m_subscribers.erase(it) : std::next(it);
}

void RouteObserver::routeCovered(int routeId) const {
    // A copy: a subscriber may unsubscribe while being told.
    for (RouteAware *aware : m_subscribers.values(routeId))
        aware->didPushNext();
}

void RouteObserver::routeUncovered(int routeId) const {
    for (RouteAware *aware : m_subscribers.values(routeId))
        aware->didPopNext();
}

} // namespace ostrel
