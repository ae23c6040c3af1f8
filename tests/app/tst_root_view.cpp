// End to end: the real root view, offscreen, from its first route through navigation and dialogs.

#include "app/navigator.h"
#include "app/root_view.h"
#include "app/route_table.h"
#include "support/app_fixture.h"
#include "support/object_names.h"
#include "support/task_outcome.h"
#include "support/test_main.h"
#include "support/ui_harness.h"
#include "ui/dialogs.h"

using namespace ostrel;
namespace names = ostrel::test::names;
using ostrel::test::AppFixture;
using ostrel::test::startTask;
using ostrel::test::UiHarness;
using ostrel::test::waitUntilFinished;

class RootViewTest : public QObject {
    Q_OBJECT

private slots:
    void onlyTheLatestWarningsAreKept() {
        RootView view;
        for (int i = 0; i < 50; ++i) {
            QQmlError warning;
            warning.setDescription(QStringLiteral("warning %1").arg(i));
            emit view.engine().warnings({warning});
        }
        const QStringList kept = view.errorText().split(QLatin1Char(10));
        QCOMPARE(kept.size(), RootView::keptWarnings);
        QVERIFY(kept.last().endsWith("warning 49"));
    }

    void startsOnTheFirstRouteWithAnEmptyBackButton() {
        // The first screen checks a stored sign-in and waits on a clock that stands still: it stays.
        AppFixture app(AppFixture::SignedIn);
        UiHarness ui;
        QVERIFY(ui.start());
        QCOMPARE(ui.window()->title(), "Ostrel");
        QCOMPARE(ui.window()->size(), QSize(400, 720));
        QCOMPARE(ui.window()->minimumSize(), QSize(360, 640));
        QVERIFY(ui.waitForRoute("/"));
        QCOMPARE(navigator().routeNames(), QStringList{"/"});
        navigator().replaceAll("/settings");
        QVERIFY(ui.waitForRoute("/settings"));
        QQuickItem *back = ui.find(names::shell::backButton);
        QVERIFY(back);
        QCOMPARE(back->width(), 80.0);
        QVERIFY(!back->property("available").toBool());
    }

    void backButtonReturnsToTheRouteBelow() {
        // A route whose screen is not built yet shows the placeholder, whose state is watched here.
        QString route;
        for (const RouteEntry &entry : RouteTable::entries())
            if (route.isEmpty() && !RouteTable::hasScreen(entry.name)) route = entry.name;
        if (route.isEmpty()) QSKIP("Every route has its screen");
        AppFixture app(AppFixture::SignedIn);
        UiHarness ui;
        QVERIFY(ui.start());
        auto pushed = startTask(navigator().pushNamed(route));
        QVERIFY(ui.waitForRoute(route));
        QCOMPARE(ui.text(names::shell::placeholderRouteName), route);
        // The page's state attached to its route by itself and saw its first frame.
        QPointer<QObject> state =
            ui.find(names::shell::page(route))->findChild<QObject *>(names::shell::placeholderState);
        QVERIFY(state);
        QVERIFY(ui.waitUntil([&] { return state->property("drawn").toBool(); }));
        QCOMPARE(state->property("routeName"), QVariant(route));
        QCOMPARE(state->property("shown"), QVariant(true));
        QSignalSpy shownChanged(state, SIGNAL(shownChanged()));
        QVERIFY(ui.find(names::shell::backButton)->property("available").toBool());
        QVERIFY(ui.click(names::shell::backButton));
        QVERIFY(ui.waitForRoute("/"));
        QVERIFY(waitUntilFinished(pushed));
        QCOMPARE(shownChanged.count(), 1);
    }

    void quickSuccessionOfRouteChangesEndsInStep() {
        AppFixture app(AppFixture::SignedIn);
        UiHarness ui;
        QVERIFY(ui.start());
        navigator().push("/main");
        navigator().push("/settings");
        navigator().push("/dns");
        navigator().pop();
        navigator().replaceAll("/login");
        QVERIFY(ui.waitForRoute("/login"));
        const QQuickItem *stack = ui.find(names::shell::routeStack);
        QCOMPARE(stack->property("depth").toInt(), 1);
    }

    // A text from the service is drawn as it stands: markup in it would make the client fetch addresses.
    void serviceTextsAreDrawnAsPlainText() {
        AppFixture app(AppFixture::SignedIn);
        UiHarness ui;
        QVERIFY(ui.start());
        const QString markup = QStringLiteral("<img src='http://127.0.0.1:9/beacon.png'><b>Wrong</b>");
        auto error = startTask(showErrorDialog(markup));
        QVERIFY(ui.waitForDialog());
        QCOMPARE(ui.text(names::shell::dialogText), markup);
        QCOMPARE(ui.find(names::shell::dialogText)->property("textFormat").toInt(), int(Qt::PlainText));
        QCOMPARE(ui.find(names::shell::dialogTitle)->property("textFormat").toInt(), int(Qt::PlainText));
        QVERIFY(ui.click(names::shell::dialogButton(0)));
        QVERIFY(waitUntilFinished(error));
    }

    void dialogClosesByButtonOrByATapOutside() {
        AppFixture app(AppFixture::SignedIn);
        UiHarness ui;
        QVERIFY(ui.start());
        auto error = startTask(showErrorDialog());
        QVERIFY(ui.waitForDialog());
        QCOMPARE(ui.text(names::shell::dialogTitle), "Error");
        QCOMPARE(ui.text(names::shell::dialogText), "Unexpected error");
        QVERIFY(ui.click(names::shell::dialogButton(0)));
        QVERIFY(waitUntilFinished(error));
        QVERIFY(ui.waitForNoDialog());

        auto choice = startTask(showChoiceDialog("Error", "Install?", "Install service", "Continue"));
        QVERIFY(ui.waitForDialog());
        QCOMPARE(ui.text(names::shell::dialogButton(1)), "Continue");
        ui.clickAt(QPointF(8, 8));
        QVERIFY(waitUntilFinished(choice));
        QVERIFY(!(*choice->value));
        QVERIFY(ui.waitForNoDialog());
    }
};

OSTREL_TEST_MAIN(RootViewTest)
#include "tst_root_view.moc"
