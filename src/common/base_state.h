#pragma once
// The base of every screen's state: the C++ half of a screen, holding its flags, counters, timers and
// validation, while its QML page only lays out and binds. The page creates its state and hands it the
// page's route, so the state lives exactly as long as the page:
//
//     // LoginScreen.qml
//     Rectangle {
//         id: page
//         required property Route route          // set by the route's loader
//         LoginScreenState { id: screenState; route: page.route }
//     }
//
// Writing a screen state:
// - Derive as `class FooScreenState : public ostrel::BaseState` (qualified: Qt 6.4's type registration
//   otherwise loses the base, and qmllint then sees no `route` or `objectName` on the state).
// - Start the first load from afterFirstFrame(), never from the constructor.
// - Start coroutines with runDetached(task, lcUi()) and await through whileShown(): it resumes the
//   coroutine only while this state is alive and its route is shown, and otherwise ends it quietly (the
//   ScreenGone it throws is not a std::exception, passes your `catch (const std::exception &)` and is
//   swallowed by runDetached). No QPointer or isShown() check is needed after such an await.
//
//       QCoro::Task<> LoginScreenState::signIn(QString username, QString password) {
//           const bool signedIn = co_await whileShown(App().login(username, password));
//           if (!signedIn) signInFailed();       // only reached while the screen is shown
//       }
//
// - gcc 12 limits, each seen miscompiling here: never co_await inside a condition (`if (co_await x)`,
//   `a && co_await b`): await into a local first; never name a member in co_return (`co_return m_list;`
//   moves the member out): copy it to a local first; build a braced QVariantMap in a local before
//   co_await-ing a call that takes it.
// - Texts come from loc("CatalogueKey"); texts held in C++ are refreshed in retranslate(), which runs
//   when the language switcher changes the language.
// - Signal per property (or small group of properties that change together), so that QML re-reads only
//   what changed.
// - The hooks below run from the event loop: a failure that leaves one is reported and goes no further.
//   Other slots of a state catch through runCatching (utils/detached_task.h).

#include "app/route.h"
#include "app/route_observer.h"
#include "utils/detached_task.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <exception>

namespace ostrel {

class Navigator;

class BaseState : public QObject, public QQmlParserStatus, public RouteAware {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    QML_UNCREATABLE("BaseState is the base of the screen states")
    Q_PROPERTY(bool shown READ isShown NOTIFY shownChanged)
    // The route of the page; the page sets it once, before the state is complete.
    Q_PROPERTY(ostrel::Route *route READ route WRITE attachRoute NOTIFY routeChanged)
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

    // Reports a failure the screen did not expect to the crash reporter and the log ("<context>: <what>",
    // or the failure's text alone); the screen carries on. Screens and their pieces report through this
    // and nothing else.
    static void reportUnexpected(const std::exception &error, const char *context = nullptr);

    // Attaches the state to `route`. QML pages do this through the route property; tests driving a
    // state without a page call it with the navigator's current route.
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
    // Awaits `task`, then resumes the caller only if this state still exists and is shown; otherwise
    // throws ScreenGone (also when the task failed meanwhile: a gone screen reports nothing).
    template <typename T> QCoro::Task<T> whileShown(QCoro::Task<T> task) {
        return resumeWhileShown(QPointer<const BaseState>(this), std::move(task));
    }
    QCoro::Task<> whileShown(QCoro::Task<> task);

    // Closes this screen's own route with `result`; a route pushed over it (the tray opens some) stays.
    // Does nothing once the route has left the stack.
    void closeRoute(const QVariant &result = {});

    // The application's state now: active where no GUI application runs (states driven without one).
    static Qt::ApplicationState currentApplicationState();

    virtual void afterFirstFrame() {}
    // Refreshes texts the state holds in C++ members; the QML bindings of qsTrId refresh by themselves.
    virtual void retranslate() {}
    // Another route was pushed above this screen's route.
    virtual void routeCovered() {}
    // The route above this screen's route was popped: the screen is visible again.
    virtual void routeUncovered() {}

private:
    template <typename T>
    static QCoro::Task<T> resumeWhileShown(QPointer<const BaseState> screen, QCoro::Task<T> task) {
        std::optional<T> value;
        std::exception_ptr failure;
        try {
            value.emplace(co_await std::move(task));
        } catch (...) {
            failure = std::current_exception();
        }
        throwIfGone(screen);
        if (failure) std::rethrow_exception(failure);
        T result = std::move(*value);
        co_return result;
    }
    static void throwIfGone(const QPointer<const BaseState> &screen);

    void didPushNext() final;
    void didPopNext() final;
    void waitForFirstFrame();
    void routeFinished();
    void languageChanged();
    void unsubscribe();

    QPointer<Route> m_route;
    QPointer<Navigator> m_navigator;
    bool m_shown = true;
    bool m_firstFrameDrawn = false;
};

} // namespace ostrel
