// The route stack: results of pushed routes, pops, replacements, the observer and screen states.

#include "app/navigator.h"
#include "common/base_state.h"
#include "support/task_outcome.h"
#include "support/test_main.h"

using namespace ostrel;
using ostrel::test::startTask;
using ostrel::test::waitUntilFinished;

namespace {

// Lifts closeRoute into the public section so the tests can call it, and records each covered or
// uncovered callback in events, in the order the navigator sends them.
class RecordingState : public BaseState {
public:
    using BaseState::closeRoute;
    QStringList events;
    void routeCovered() override { events << "covered"; }
    void routeUncovered() override { events << "uncovered"; }
};

} // namespace

class NavigatorTest : public QObject {
    Q_OBJECT

private slots:
    // pushNamed returns a task that finishes when its route leaves the stack. pop(42) ends
    // "/nodes" with 42 and keeps "/", and then canPop is false because a single route is left.
    void pushedRouteCompletesWithThePoppedResult() {
        Navigator nav(nullptr);
        (void)nav.pushNamed("/");
        auto nodes = startTask(nav.pushNamed("/nodes", QVariantMap{{"selectedNodeIdName", "tokyo"}}));
        // The argument map given to pushNamed comes back from currentRoute()->arguments() as a
        // QVariant that holds the map.
        QCOMPARE(nav.currentRoute()->arguments().toMap().value("selectedNodeIdName"), "tokyo");
        QVERIFY(nav.canPop());
        QVERIFY(nav.pop(42));
        QVERIFY(waitUntilFinished(nodes));
        QCOMPARE((*nodes->value), QVariant(42));
        QCOMPARE(nav.routeNames(), QStringList{"/"});
        QVERIFY(!nav.canPop());
    }

    // pop refuses when only one route is left. It returns false, leaves the stack as it was and
    // keeps that route's waiter open. The 10 ms wait gives any queued completion time to run
    // before finished is checked.
    void lastRouteIsNeverPopped() {
        Navigator nav(nullptr);
        auto first = startTask(nav.pushNamed("/"));
        QVERIFY(!nav.canPop());
        QVERIFY(!nav.pop(1));
        QCOMPARE(nav.routeNames(), QStringList{"/"});
        QTest::qWait(10);
        QVERIFY(!first->finished);
    }

    // pushNamedAndRemoveAll finishes every dropped route's waiter with an invalid QVariant, which
    // means no result, and leaves the new route alone with nothing to pop.
    void replaceAllDropsEveryRouteWithNoResult() {
        Navigator nav(nullptr);
        auto splash = startTask(nav.pushNamed("/"));
        auto settings = startTask(nav.pushNamed("/settings"));
        (void)nav.pushNamedAndRemoveAll("/main");
        QCOMPARE(nav.routeNames(), QStringList{"/main"});
        QVERIFY(!nav.canPop());
        QVERIFY(waitUntilFinished(splash) && waitUntilFinished(settings));
        QVERIFY(!(*splash->value).isValid());
        QVERIFY(!(*settings->value).isValid());
    }

    // The third argument of pushReplacementNamed is the result of the route it replaces. "/login"
    // finishes with "replaced", and "/" stays below "/forgotPassword".
    void pushReplacementHandsTheResultToTheReplacedRoute() {
        Navigator nav(nullptr);
        (void)nav.pushNamed("/");
        auto login = startTask(nav.pushNamed("/login"));
        (void)nav.pushReplacementNamed("/forgotPassword", {}, "replaced");
        QCOMPARE(nav.routeNames(), (QStringList{"/", "/forgotPassword"}));
        QVERIFY(waitUntilFinished(login));
        QCOMPARE((*login->value), QVariant("replaced"));
    }

    // popUntil removes routes from the top until the named route is on top, and each removed route
    // finishes with no result. A name that is not on the stack stops it at the first route, so
    // ["/", "/main"] becomes ["/"].
    void popUntilStopsAtTheNamedRouteOrTheFirst() {
        Navigator nav(nullptr);
        (void)nav.pushNamed("/");
        auto main = startTask(nav.pushNamed("/main"));
        auto settings = startTask(nav.pushNamed("/settings"));
        auto dns = startTask(nav.pushNamed("/dns"));
        nav.popUntil("/main");
        QCOMPARE(nav.routeNames(), (QStringList{"/", "/main"}));
        QVERIFY(waitUntilFinished(settings) && waitUntilFinished(dns));
        QVERIFY(!(*settings->value).isValid() && !(*dns->value).isValid());
        QVERIFY(!main->finished);

        nav.popUntil("/not-on-the-stack");
        QCOMPARE(nav.routeNames(), QStringList{"/"});
    }

    // For a name outside the route table, pushNamed throws UnknownRouteError and push returns
    // false. Neither changes the stack. "/annonuncement" is a name the table accepts.
    void unknownRouteFailsAndLeavesTheStackAlone() {
        Navigator nav(nullptr);
        (void)nav.pushNamed("/");
        QVERIFY_THROWS_EXCEPTION(UnknownRouteError, (void)nav.pushNamed("/announcement"));
        QVERIFY(!nav.push("/announcement"));
        QCOMPARE(nav.routeNames(), QStringList{"/"});
        QVERIFY(nav.push("/annonuncement"));
        QCOMPARE(nav.currentRouteName(), "/annonuncement");
    }

    // routeShown carries how many pages the view keeps below the shown route. Pushes of "/",
    // "/main" and "/settings" give 0, 1 and 2. Replacing "/settings" with "/dns" keeps the depth,
    // so 2. pop() sends no routeShown, but routesPopped(2), the depth left. Pushing "/" with
    // remove-all gives 0.
    void mirrorKeepsPagesBelowTheShownRoute() {
        Navigator nav(nullptr);
        QList<int> kept;
        QList<int> poppedTo;
        connect(&nav, &Navigator::routeShown, this, [&](Route *, int keep) { kept << keep; });
        connect(&nav, &Navigator::routesPopped, this, [&](int depth) { poppedTo << depth; });
        (void)nav.pushNamed("/");
        (void)nav.pushNamed("/main");
        (void)nav.pushNamed("/settings");
        (void)nav.pushReplacementNamed("/dns");
        nav.pop();
        (void)nav.pushNamedAndRemoveAll("/");
        QCOMPARE(kept, (QList<int>{0, 1, 2, 2, 0}));
        QCOMPARE(poppedTo, QList<int>{2});
    }

    void observerTellsTheScreenBelowWhenCoveredAndUncovered() {
        Navigator nav(nullptr);
        (void)nav.pushNamed("/main");
        RecordingState mainState;
        // attachRoute ties the state to its route, so it hears when a route is pushed over it or
        // popped off it.
        mainState.attachRoute(nav.currentRoute());
        QSignalSpy uncovered(&mainState, &BaseState::uncovered);

        (void)nav.pushNamed("/settings");
        // Popping "/settings" calls routeUncovered on the state below and also emits its uncovered
        // signal once.
        nav.pop();
        QCOMPARE(mainState.events, (QStringList{"covered", "uncovered"}));
        QCOMPARE(uncovered.count(), 1);
    }

    // isShown stays true while the route is only covered. It turns false once popUntil removes the
    // route, and a removed route gets no "uncovered" call.
    void stateIsNoLongerShownOnceItsRouteLeaves() {
        Navigator nav(nullptr);
        (void)nav.pushNamed("/main");
        (void)nav.pushNamed("/purchase");
        RecordingState purchase;
        QVERIFY(purchase.isShown()); // a state without a route counts as shown
        purchase.attachRoute(nav.currentRoute());
        // The route was pushed without arguments, so the state reads an invalid QVariant.
        QCOMPARE(purchase.arguments(), QVariant());
        QCOMPARE(purchase.routeName(), "/purchase");

        (void)nav.pushNamed("/nodes");
        QVERIFY2(purchase.isShown(), "covered is still shown");
        nav.popUntil("/main");
        QVERIFY(!purchase.isShown());
        QCOMPARE(purchase.events, QStringList{"covered"});
    }

    // closeRoute on a route that is not on top removes only that route: routeRemoved reports index
    // 1, "/nodes" stays on top, and the waiter gets 7. When the route is on top, closeRoute acts
    // as a pop.
    void screenClosesItsOwnRouteAndKeepsTheOnePushedOverIt() {
        Navigator nav(nullptr);
        (void)nav.pushNamed("/settings");
        auto socks = startTask(nav.pushNamed("/settings/socksport"));
        RecordingState socksState;
        socksState.attachRoute(nav.currentRoute());
        QList<int> removedAt;
        connect(&nav, &Navigator::routeRemoved, this, [&](int index) { removedAt << index; });
        (void)nav.pushNamed("/nodes"); // the tray opens the region list over the screen

        socksState.closeRoute(7);
        QCOMPARE(nav.routeNames(), (QStringList{"/settings", "/nodes"}));
        QCOMPARE(removedAt, QList<int>{1});
        QVERIFY(waitUntilFinished(socks));
        QCOMPARE(*socks->value, QVariant(7));
        QVERIFY(!socksState.isShown());
        socksState.closeRoute(); // a second close finds its route gone
        QCOMPARE(nav.routeNames(), (QStringList{"/settings", "/nodes"}));

        RecordingState nodesState;
        nodesState.attachRoute(nav.currentRoute());
        nodesState.closeRoute(); // on top: an ordinary pop
        QCOMPARE(nav.routeNames(), QStringList{"/settings"});
    }

    // Destroying the navigator finishes the waiters of the routes still on it with no result. The
    // shared outcome outlives nav, so it can be checked afterwards.
    void navigatorGoingAwayCompletesItsWaiters() {
        std::shared_ptr<test::TaskOutcome<QVariant>> waiting;
        {
            Navigator nav(nullptr);
            waiting = startTask(nav.pushNamed("/"));
        }
        QVERIFY(waitUntilFinished(waiting));
        QVERIFY(!(*waiting->value).isValid());
    }
};

OSTREL_TEST_MAIN(NavigatorTest)
#include "tst_navigator.moc"
