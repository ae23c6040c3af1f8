// The app list: the list the connection service holds shown at once, a new query at every opening, an
// empty list ignored, toggling, confirm with the chosen names (even one no longer installed), and cancel
// returning nothing.

#include "app/app.h"
#include "app/navigator.h"
#include "screens/settings/app_list_screen.h"
#include "support/app_fixture.h"
#include "support/task_outcome.h"
#include "support/test_main.h"

using namespace ostrel;
using namespace ostrel::test;

namespace {

// Pairs the screen state with the task of the pushed route. The task finishes when the route is
// popped, and its value is whatever the screen returned.
struct OpenedList {
    std::unique_ptr<AppListScreenState> screen;
    std::shared_ptr<TaskOutcome<QVariant>> result;
};

// The app list over the settings screen, as the settings screen opens it, its first frame drawn.
OpenedList openAppList(const QStringList &selected) {
    // The arguments carry the title and the packages already chosen. Drawing the first frame is
    // what starts the query for installed apps.
    navigator().replaceAll(QStringLiteral("/settings"));
    OpenedList opened;
    opened.result = startTask(navigator().pushNamed(
        QStringLiteral("/apps"), QVariant::fromValue(AppListArguments{"Select disallowed apps", selected})));
    opened.screen = std::make_unique<AppListScreenState>();
    opened.screen->attachRoute(navigator().currentRoute());
    opened.screen->firstFrameDrawn();
    return opened;
}

QVariantMap app(const QString &name, const QString &package) {
    // One entry in the shape of an app_list event. The icon bytes are raw PNG data, which the
    // screen shows as a base64 data URL.
    return {{"name", name}, {"icon", QByteArray("\x89PNG")}, {"package_name", package}};
}

QStringList names(AppListScreenState &screen) {
    QStringList names;
    for (int row = 0; row < screen.rows()->rowCount(); ++row)
        names << screen.rows()->value(row, "name").toString();
    return names;
}

// Counts queryInstalledApps calls on vpn_channel, that is, how many times the list was asked for.
int queries(const AppFixture &fixture) {
    int count = 0;
    for (const auto &call : fixture.native->callsOn("vpn_channel"))
        count += call.method == "queryInstalledApps";
    return count;
}

} // namespace

class AppListScreenTest : public QObject {
    Q_OBJECT

    std::unique_ptr<AppFixture> fixture;

private slots:
    // Each test gets a fresh Android fixture. The query call gets an empty answer, because the
    // list itself arrives later through app_list events.
    void init() {
        fixture = std::make_unique<AppFixture>(AppFixture::Setup{.platform = "android"});
        QVERIFY(fixture->isStarted());
        fixture->native->answer("vpn_channel", "queryInstalledApps", QVariant());
    }

    void cleanup() { fixture.reset(); }

    // The first opening waits for a non-empty app_list event. The second shows the remembered list
    // at once and still sends a second query.
    void listArrivesAndIsReplayedOnTheNextOpening() {
        auto first = openAppList({});
        QVERIFY(first.screen->isLoading());
        QVERIFY(QTest::qWaitFor([&] { return queries(*fixture) == 1; }, 2000));
        fixture->native->pushEvent("app_list", QVariantList{});
        // Gives the empty event time to be handled before the screen is checked.
        QTest::qWait(50);
        QVERIFY(first.screen->isLoading()); // an empty list is no answer
        fixture->native->pushEvent("app_list",
                                   QVariantList{app("Browser", "org.browser"), app("Mail", "org.mail")});
        QVERIFY(QTest::qWaitFor([&] { return !first.screen->isLoading(); }, 2000));
        QCOMPARE(names(*first.screen), (QStringList{"Browser", "Mail"}));
        QVERIFY(first.screen->rows()->value(0, "icon").toString().startsWith("data:image/png;base64,"));
        navigator().pop();
        QVERIFY(waitUntilFinished(first.result));
        QVERIFY(!first.result->value->isValid()); // cancel returns nothing
        first.screen.reset();

        auto second = openAppList({});
        QVERIFY(QTest::qWaitFor([&] { return !second.screen->isLoading(); }, 2000));
        QCOMPARE(names(*second.screen), (QStringList{"Browser", "Mail"}));
        QVERIFY(QTest::qWaitFor([&] { return queries(*fixture) == 2; }, 2000));
    }

    void toggledChoiceIsReturnedOnConfirm() {
        // "org.gone" is chosen but not installed. It stays in the choice and is returned on
        // confirm.
        auto opened = openAppList({"org.gone", "org.mail"});
        opened.screen->confirm(); // disabled while loading
        QVERIFY(!opened.result->finished);
        fixture->native->pushEvent("app_list",
                                   QVariantList{app("Browser", "org.browser"), app("Mail", "org.mail")});
        QVERIFY(QTest::qWaitFor([&] { return !opened.screen->isLoading(); }, 2000));
        QCOMPARE(opened.screen->rows()->value(1, "selected").toBool(), true);
        opened.screen->rowTapped(1); // off
        opened.screen->rowTapped(0); // on, at the end
        // Existing choices keep their order: "org.mail" is removed, and "org.browser", turned on,
        // is appended after "org.gone".
        QCOMPARE(opened.screen->chosenPackages(), (QStringList{"org.gone", "org.browser"}));
        opened.screen->confirm();
        QVERIFY(waitUntilFinished(opened.result));
        // The confirmed value is a QStringList, unlike the invalid value returned on cancel.
        QCOMPARE(opened.result->value->typeId(), QMetaType::QStringList);
        QCOMPARE(opened.result->value->toStringList(), (QStringList{"org.gone", "org.browser"}));
    }
};

OSTREL_TEST_MAIN(AppListScreenTest)
#include "tst_app_list_screen.moc"
