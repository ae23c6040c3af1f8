#pragma once
// The base of every screen's state. A screen's QML page creates its state, so the state lives as long
// as the page; the state finds the route of that page by itself.
//
// Rules for subclasses:
// - After every co_await, check a QPointer to the state and then isShown(): the page may be gone.
// - Start the first load from afterFirstFrame(), never from the constructor.
// - Texts come from loc("CatalogueKey"); texts held in C++ are refreshed in retranslate().
// - The hooks below run from the event loop: a failure that leaves one is reported and goes no further.
//   Other slots of a state catch through runCatching (utils/detached_task.h).

#include "app/route.h"
#include "app/route_observer.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace ostrel {

class Navigator;

class BaseState : public QObject, public QQmlParserStatus, public RouteAware {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    QML_UNCREATABLE("BaseState is the base of the screen states")
    Q_PROPERTY(bool shown READ isShown NOTIFY shownChanged)
    Q_PROPERTY(QVariant arguments READ arguments NOTIFY routeChanged)
    Q_PROPERTY(QString routeName READ routeName NOTIFY routeChanged)

public:
    explicit BaseState(QObject *parent = nullptr);
    ~BaseState() override;

    // False once the state's route has left the stack (popped, replaced or removed). A state that
    // was never attached to a route (a test driving it directly) counts as shown.
    bool isShown() const { return m_shown; }
    // The arguments the route was pushed with.
    QVariant arguments() const;
    QString routeName() const;
    Route *route() const { return m_route; }

    // The catalogue text of `key` in the current language.
    static QString loc(const char *key);

    // Attaches the state to `route`. QML pages do this by themselves; tests driving a state without a
    // page call it with the navigator's current route.
    void attachRoute(Route *route);
    // Runs the after-first-frame hook once. The page calls it when its first frame is drawn; tests
    // call it directly.
    void firstFrameDrawn();

    void classBegin() override {}
    void componentComplete() override;

signals:
    void shownChanged();
    void routeChanged();
    // Emitted after a language change, once retranslate() has refreshed C++-held texts.
    void textsChanged();
    // Another route was pushed above this screen's route.
    void covered();
    // The route above this screen's route was popped: the screen is visible again.
    void uncovered();

protected:
    virtual void afterFirstFrame() {}
    // Refreshes texts the state holds in C++ members; the QML bindings of qsTrId refresh by themselves.
    virtual void retranslate() {}
    // Another route was pushed above this screen's route.
    virtual void routeCovered() {}
    // The route above this screen's route was popped: the screen is visible again.
    virtual void routeUncovered() {}

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void didPushNext() final;
    void didPopNext() final;
    void waitForFirstFrame();
    void routeFinished();
    void unsubscribe();

    QPointer<Route> m_route;
    QPointer<Navigator> m_navigator;
    bool m_shown = true;
    bool m_firstFrameDrawn = false;
};

} // namespace ostrel
