// The settings hub's rules: which rows show on which system and for which account, the DNS summary and
// language name, the two switches, the hidden development-mode toggle, the pushed screens and what
// happens when they close, the legal pages, sharing and logging out. The state is driven directly over
// the real facade and navigator against fakes.

#include "app/app.h"
#include "app/events.h"
#include "app/navigator.h"
#include "screens/settings/app_list_screen.h"
#include "screens/settings/settings_screen.h"
#include "support/app_fixture.h"
#include "support/recording_url_opener.h"
#include "support/task_outcome.h"
#include "support/test_main.h"

#include <QClipboard>

using namespace ostrel;
using namespace ostrel::test;
using namespace std::chrono_literals;
using Row = SettingsScreenState::SettingsRow;

namespace {

// The settings screen over the main screen, as the main screen opens it, its first frame drawn.
std::unique_ptr<SettingsScreenState> openSettings() {
    // Settings is pushed over the main screen rather than replacing the stack, so a pop from a
    // screen opened here leads back to "/settings".
    navigator().replaceAll(QStringLiteral("/main"));
    navigator().push(QStringLiteral("/settings"));
    auto screen = std::make_unique<SettingsScreenState>();
    // The state reads its route from the navigator; it has to be attached before the first frame.
    screen->attachRoute(navigator().currentRoute());
    // Some values only load after the first frame; versionLineAfterTheFirstFrame shows the version
    // line changing at this call.
    screen->firstFrameDrawn();
    return screen;
}

QList<Row> shownRows(const SettingsScreenState &screen) {
    QList<Row> rows;
    for (const auto &view : screen.rowViews())
        rows << view.row;
    return rows;
}

std::optional<SettingsScreenState::SettingsRowView> rowView(const SettingsScreenState &screen, Row row) {
    for (const auto &view : screen.rowViews())
        if (view.row == row) return view;
    return std::nullopt;
}

QString valueOf(const SettingsScreenState &screen, Row row) {
    const auto view = rowView(screen, row);
    // Gives a readable text instead of an empty optional, so a missing row fails the comparison
    // with "<no row>" as its value.
    return view ? view->value : QStringLiteral("<no row>");
}

// The background service reports proxying; the desktop monitor sees it within a tick.
bool waitForRoute(const QString &name) {
    // Polls the navigator's top route name for up to 3000 ms; it is true as soon as the names
    // match.
    return QTest::qWaitFor([&] { return navigator().currentRouteName() == name; }, 3000);
}

} // namespace

class SettingsScreenTest : public QObject {
    Q_OBJECT

private slots:
    // Each case sets the platform and two account flags, then gives the expected rows in order and
    // the rows that open a new group.
    void rowsFollowTheSystemAndTheAccount_data() {
        QTest::addColumn<QByteArray>("platform");
        QTest::addColumn<bool>("canUpgradeToPro");
        QTest::addColumn<bool>("canBindReferrer");
        QTest::addColumn<QList<Row>>("rows");
        QTest::addColumn<QList<Row>>("groupStarts");
        // These rows end every case, whatever the platform.
        const QList<Row> tail{Row::CustomerSupport, Row::Logs,          Row::Language, Row::ShareApp,
                              Row::TermsOfService,  Row::PrivacyPolicy, Row::Logout};
        // These rows lead every case except iOS, which drops the statistics switch.
        const QList<Row> connection{Row::ShowConnectionStats, Row::GlobalRouting, Row::DNS};
        // Launch at login only where its autostart layer exists (Linux), and the system proxy where its
        // desktops live (Linux); connecting at start, reconnecting, notifications and the appearance on every
        // desktop.
        const QList<Row> desktop{Row::ConnectAtStart, Row::Reconnect};
        // Both flags are set, so both referral rows appear; LaunchAtLogin follows the connection
        // rows and opens a group, and SystemProxy comes after Reconnect.
        QTest::newRow("Linux, free account that may bind")
            << QByteArray("linux") << true << true
            << (connection + QList<Row>{Row::LaunchAtLogin} + desktop +
                QList<Row>{Row::SystemProxy, Row::Notifications, Row::Theme, Row::AccountDetails,
                           Row::SocksPort, Row::BindReferralCode, Row::Affiliate} +
                tail)
            << QList<Row>{Row::LaunchAtLogin, Row::AccountDetails, Row::SocksPort, Row::Logout};
        // With canBindReferrer false only the bind row goes; Affiliate stays because an upgrade is
        // possible. Without LaunchAtLogin the group starts at ConnectAtStart.
        QTest::newRow("macOS, free account that bound already")
            << QByteArray("macos") << true << false
            << (connection + desktop +
                QList<Row>{Row::Notifications, Row::Theme, Row::AccountDetails, Row::SocksPort,
                           Row::Affiliate} +
                tail)
            << QList<Row>{Row::ConnectAtStart, Row::AccountDetails, Row::SocksPort, Row::Logout};
        // With canUpgradeToPro false both referral rows are gone, even though canBindReferrer is
        // true.
        QTest::newRow("Windows, no upgrade: no referral rows whatever canBindReferrer says")
            << QByteArray("windows") << false << true
            << (connection + desktop +
                QList<Row>{Row::Notifications, Row::Theme, Row::AccountDetails, Row::SocksPort} + tail)
            << QList<Row>{Row::ConnectAtStart, Row::AccountDetails, Row::SocksPort, Row::Logout};
        // No desktop rows and no SocksPort; with no SocksPort group before it, CustomerSupport
        // opens a group, unlike the desktop cases.
        QTest::newRow("Android: the disallowed apps in a group of their own, no SOCKS")
            << QByteArray("android") << false << false
            << (connection + QList<Row>{Row::DisallowApps, Row::AccountDetails} + tail)
            << QList<Row>{Row::DisallowApps, Row::AccountDetails, Row::CustomerSupport, Row::Logout};
        QTest::newRow("iOS: no statistics switch")
            << QByteArray("ios") << false << false
            << (QList<Row>{Row::GlobalRouting, Row::DNS, Row::AccountDetails} + tail)
            << QList<Row>{Row::AccountDetails, Row::CustomerSupport, Row::Logout};
    }
    void rowsFollowTheSystemAndTheAccount() {
        QFETCH(QByteArray, platform);
        QFETCH(bool, canUpgradeToPro);
        QFETCH(bool, canBindReferrer);
        QFETCH(QList<Row>, rows);
        QFETCH(QList<Row>, groupStarts);
        // The fixture takes the platform name as an option, so one binary checks every system's
        // list.
        AppFixture app({.platform = platform});
        QVERIFY(app.isStarted());
        Account account = AppFixture::account();
        account.canUpgradeToPro = canUpgradeToPro;
        account.canBindReferrer = canBindReferrer;
        app.signIn(account);
        auto screen = openSettings();
        QCOMPARE(shownRows(*screen), rows);
        // The list model the page reads has as many rows as the views.
        QCOMPARE(screen->rows()->rowCount(), rows.size()); // the list the page shows
        // The model's "row" value is the enum as an int, not the position in the list.
        QCOMPARE(screen->rows()->value(0, "row").toInt(), int(rows.first()));
        // The header carries the PRO suffix exactly when the account may upgrade.
        QCOMPARE(screen->headerTitle(), canUpgradeToPro ? "Ostrel PRO" : "Ostrel");
        QList<Row> starts;
        // Collects the rows flagged as group starts, in list order.
        for (const auto &view : screen->rowViews())
            if (view.startsGroup) starts << view.row;
        QCOMPARE(starts, groupStarts);
    }

    void withoutAccountTheScreenIsEmptyUntilOneArrives() {
        AppFixture app;
        QVERIFY(app.isStarted());
        auto screen = openSettings();
        // With no account signed in, no rows are built at all.
        QVERIFY(!screen->hasAccount());
        QVERIFY(screen->rowViews().isEmpty());
        // The spy is created before signing in, so a rebuild caused by the event below is counted.
        QSignalSpy rebuilt(screen.get(), &SettingsScreenState::rebuilt);
        app.signIn(AppFixture::account());
        // Signing in alone is not awaited here; the rebuild comes from the account event on the
        // bus.
        App().eventBus.fire(AccountUpdatedEvent{});
        QVERIFY(rebuilt.wait(2000));
        QVERIFY(screen->hasAccount());
        QVERIFY(screen->rows()->rowCount() > 0);
        QCOMPARE(valueOf(*screen, Row::AccountDetails), ""); // no user name: empty text
    }

    void dnsSummary_data() {
        QTest::addColumn<DNSMode>("mode");
        QTest::addColumn<QString>("primary");
        QTest::addColumn<QString>("secondary");
        QTest::addColumn<QString>("summary");
        // TCP_Fallback reads as "Mode 1" and TCP_Override as "Mode 2"; the two servers are joined
        // by " / ".
        QTest::newRow("defaults") << DNSMode::TCP_Fallback << "8.8.8.8"
                                  << "8.8.4.4"
                                  << "Mode 1, 8.8.8.8 / 8.8.4.4";
        QTest::newRow("override") << DNSMode::TCP_Override << "1.1.1.1"
                                  << "9.9.9.9"
                                  << "Mode 2, 1.1.1.1 / 9.9.9.9";
    }
    void dnsSummary() {
        QFETCH(DNSMode, mode);
        QFETCH(QString, primary);
        QFETCH(QString, secondary);
        QFETCH(QString, summary);
        QCOMPARE(SettingsScreenState::dnsSummary(mode, primary, secondary), summary);
    }

    void languageName_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("country");
        QTest::addColumn<QString>("name");
        // An empty language means the interface follows the system, shown as "Automatic".
        QTest::newRow("none") << ""
                              << ""
                              << "Automatic";
        QTest::newRow("en") << "en"
                            << "US"
                            << "English";
        QTest::newRow("en without country") << "en"
                                            << ""
                                            << "English";
        QTest::newRow("ru") << "ru"
                            << "RU"
                            << "Russian";
        QTest::newRow("zh CN") << "zh"
                               << "CN"
                               << "Simplified Chinese";
        QTest::newRow("zh TW") << "zh"
                               << "TW"
                               << "Traditional Chinese";
        QTest::newRow("zh HK") << "zh"
                               << "HK"
                               << "Traditional Chinese";
        // Without a country Chinese is named Traditional, as with TW and HK; only CN gives
        // Simplified.
        QTest::newRow("zh without country") << "zh"
                                            << ""
                                            << "Traditional Chinese";
        QTest::newRow("ja") << "ja"
                            << "JP"
                            << "Japanese";
        QTest::newRow("ko") << "ko"
                            << "KR"
                            << "Korean";
        // A language with no row on the language screen also reads as "Automatic".
        QTest::newRow("de") << "de"
                            << "DE"
                            << "Automatic";
    }
    void languageName() {
        QFETCH(QString, language);
        QFETCH(QString, country);
        QFETCH(QString, name);
        QCOMPARE(SettingsScreenState::languageName(language, country), name);
    }

    void valuesShowTheStoredPreferences() {
        // Android is chosen so the disallowed-apps row exists.
        AppFixture app({.platform = "android"});
        QVERIFY(app.isStarted());
        Account account = AppFixture::account();
        account.username = QStringLiteral("ann");
        app.signIn(account);
        auto screen = openSettings();
        QCOMPARE(valueOf(*screen, Row::DNS), "Mode 1, 8.8.8.8 / 8.8.4.4");
        QCOMPARE(valueOf(*screen, Row::DisallowApps), "None");
        QCOMPARE(valueOf(*screen, Row::AccountDetails), "ann");
        QCOMPARE(valueOf(*screen, Row::Language), "Automatic"); // following the system

        // The list write is awaited before it is read.
        awaitTask(App().appSettings->setDisallowAppList({"a.one", "b.two", "c.three"}));
        // The rows are read right after each locale save, with no wait and no new screen.
        App().appSettings->saveUILocale(QLocale(QStringLiteral("zh_TW")));
        QCOMPARE(valueOf(*screen, Row::DisallowApps), "3 apps");
        QCOMPARE(valueOf(*screen, Row::Language), "Traditional Chinese");
        App().appSettings->saveUILocale(QLocale(QStringLiteral("de_DE")));
        QCOMPARE(valueOf(*screen, Row::Language), "Automatic");
        // The same case as "zh without country" in languageName: Traditional Chinese.
        App().appSettings->saveUILocale(Locale("zh")); // no country: not the one a guess would give
        QCOMPARE(valueOf(*screen, Row::Language), "Traditional Chinese");
    }

    void versionLineAfterTheFirstFrame() {
        AppFixture app;
        QVERIFY(app.isStarted());
        app.signIn(AppFixture::account());
        // The route is set up by hand instead of with openSettings, so the first frame has not
        // been drawn yet.
        navigator().replaceAll(QStringLiteral("/settings"));
        SettingsScreenState screen;
        screen.attachRoute(navigator().currentRoute());
        // Before the first frame the version line holds a fixed placeholder.
        QCOMPARE(screen.versionText(), "1.0");
        screen.firstFrameDrawn();
        // After it, the text is built from the package's version and build number.
        QCOMPARE(screen.versionText(),
                 "Version " + App().packageInfo.version + " build " + App().packageInfo.buildNumber);
    }

    void fiveTapsFlipTheApplicationMode() {
        AppFixture app;
        QVERIFY(app.isStarted());
        app.signIn(AppFixture::account());
        auto screen = openSettings();
        QCOMPARE(App().getAppMode(), "production");
        // Four taps each end at once, with no dialog and the mode left as it was.
        for (int tap = 0; tap < 4; ++tap)
            QVERIFY(waitForTask(screen->countVersionTap()).finished);
        QCOMPARE(App().getAppMode(), "production");
        QVERIFY(app.dialogs.shown().isEmpty());

        // The fifth tap's task stays open while its dialog is shown.
        auto fifth = startTask(screen->countVersionTap());
        // The count is of dialogs shown since the fixture started, so the second notice waits for
        // 2.
        QVERIFY(app.dialogs.waitForShown(1));
        QCOMPARE(app.dialogs.top().text, "Development Mode is now enabled");
        QCOMPARE(app.dialogs.top().buttons, QStringList{"OK"});
        QCOMPARE(App().getAppMode(), "development");
        QVERIFY(screen->isDevelopmentMode());
        QVERIFY(app.dialogs.press(0));
        // The fifth tap's task ends only once the dialog is closed.
        QVERIFY(waitUntilFinished(fifth));
        // The counter goes back to zero after a flip, so five more taps are needed to flip back.
        QCOMPARE(screen->versionTapCount(), 0);

        for (int tap = 0; tap < 4; ++tap)
            QVERIFY(waitForTask(screen->countVersionTap()).finished);
        auto tenth = startTask(screen->countVersionTap());
        QVERIFY(app.dialogs.waitForShown(2));
        QCOMPARE(app.dialogs.top().text, "Development Mode is now disabled");
        QCOMPARE(App().getAppMode(), "production");
        QVERIFY(!screen->isDevelopmentMode());
        // Dismissing the dialog instead of pressing its button also ends the task.
        QVERIFY(app.dialogs.dismiss());
        QVERIFY(waitUntilFinished(tenth));
    }

    // The desktop's switches: off, on, off by default but reconnecting, each stored as it is moved. Here
    // GNOME's settings are found (the tests' keyfile store), so the system proxy's switch can be moved.
    void desktopSwitchesStore() {
        AppFixture app;
        app.signIn(AppFixture::account());
        auto screen = openSettings();
        AppSettings &settings = *App().appSettings;
        // Pairs each switch row with the AppSettings getter for its stored value, called through a
        // member pointer.
        const QList<std::pair<Row, bool (AppSettings::*)() const>> switches{
            {Row::ConnectAtStart, &AppSettings::isConnectAtStartOn},
            {Row::Reconnect, &AppSettings::isReconnectOn},
            {Row::SystemProxy, &AppSettings::isSystemProxyOn}};
        for (const auto &[row, stored] : switches) {
            const bool before = rowView(*screen, row)->checked;
            // Only Reconnect starts switched on.
            QCOMPARE(before, row == Row::Reconnect);
            QVERIFY(rowView(*screen, row)->enabled);
            // switchToggled takes the row's enum value, not its position in the list.
            screen->switchToggled(int(row), !before);
            QCOMPARE(rowView(*screen, row)->checked, !before);
            // Polled, because the stored value may follow the view only later.
            QTRY_COMPARE((settings.*stored)(), !before);
        }
    }

    void switchesStoreAndGlobalRoutingHoldsWhileConnected() {
        AppFixture app;
        QVERIFY(app.isStarted());
        app.signIn(AppFixture::account());
        auto screen = openSettings();
        // While disconnected the global routing switch can be moved and shows no text.
        QVERIFY(rowView(*screen, Row::GlobalRouting)->enabled);
        QCOMPARE(valueOf(*screen, Row::GlobalRouting), "");

        screen->switchToggled(int(Row::ShowConnectionStats), true);
        screen->switchToggled(int(Row::GlobalRouting), true);
        QVERIFY(rowView(*screen, Row::ShowConnectionStats)->checked);
        QVERIFY(rowView(*screen, Row::GlobalRouting)->checked);
        QVERIFY(App().appSettings->isShowVpnStats());
        QVERIFY(App().appSettings->isGlobalRoutingMode());
        // Global routing on means smart routing is off.
        QVERIFY(!App().useSmartRouting());

        // The spy is set before the tunnel comes up, so the rebuild that greys out the switch is
        // counted.
        QSignalSpy rebuilt(screen.get(), &SettingsScreenState::rebuilt);
        bringTunnelUp(app);
        QVERIFY(!App().isDisconnected());
        QVERIFY(QTest::qWaitFor([&] { return !rowView(*screen, Row::GlobalRouting)->enabled; }, 2000));
        QVERIFY(rebuilt.count() > 0); // the switch greys out without leaving the screen
        QCOMPARE(valueOf(*screen, Row::GlobalRouting), "Disconnect to change");
        // The monitor repeats the state every second: only a change rebuilds the list.
        const int rebuilds = int(rebuilt.count());
        // Five seconds of the fixture's clock give the monitor several repeats of the same state.
        app.advance(5s);
        QCOMPARE(rebuilt.count(), rebuilds);
        // Turning the switch off while connected changes neither the view nor the stored mode.
        screen->switchToggled(int(Row::GlobalRouting), false);
        QVERIFY(rowView(*screen, Row::GlobalRouting)->checked);
        QVERIFY(App().appSettings->isGlobalRoutingMode());
        // The model is indexed by position in the list, unlike switchToggled, which takes the enum
        // value.
        const int globalRouting = int(shownRows(*screen).indexOf(Row::GlobalRouting));
        QCOMPARE(screen->rows()->value(globalRouting, "movable").toBool(), false);
        QCOMPARE(screen->rows()->value(globalRouting, "checked").toBool(), true);
    }

    void dnsRowRebuildsWithTheNewValuesOnReturn() {
        AppFixture app;
        QVERIFY(app.isStarted());
        app.signIn(AppFixture::account());
        auto screen = openSettings();
        // The task covers the whole visit to the DNS screen and ends when that screen is popped.
        auto opened = startTask(screen->openDNS());
        QVERIFY(waitForRoute("/dns"));
        // The values change while the DNS screen is on top, as if edited there.
        App().changePrimaryDNS(QStringLiteral("1.1.1.1"));
        App().changeDNSMode(DNSMode::TCP_Override);
        // The spy is set just before the pop, so only the rebuild on return is counted.
        QSignalSpy rebuilt(screen.get(), &SettingsScreenState::rebuilt);
        navigator().pop();
        QVERIFY(waitUntilFinished(opened));
        QVERIFY(rebuilt.count() >= 1);
        // The mode and primary server are new; the secondary keeps its default.
        QCOMPARE(valueOf(*screen, Row::DNS), "Mode 2, 1.1.1.1 / 8.8.4.4");
    }

    void disallowedAppsAreStoredOnlyWhenChosen() {
        AppFixture app({.platform = "android"});
        QVERIFY(app.isStarted());
        app.signIn(AppFixture::account());
        awaitTask(App().appSettings->setDisallowAppList({"a.one"}));
        auto screen = openSettings();

        // A pop without a result leaves the stored list as it was.
        auto cancelled = startTask(screen->openDisallowedApps());
        QVERIFY(waitForRoute("/apps"));
        // The list screen gets its title and the stored selection as route arguments.
        const auto arguments = navigator().currentRoute()->arguments().value<AppListArguments>();
        QCOMPARE(arguments.title, "Select disallowed apps");
        QCOMPARE(arguments.selectedPackages, QStringList{"a.one"});
        navigator().pop();
        QVERIFY(waitUntilFinished(cancelled));
        QCOMPARE(App().appSettings->getDisallowAppList(), QStringList{"a.one"});

        auto confirmed = startTask(screen->openDisallowedApps());
        QVERIFY(waitForRoute("/apps"));
        // A pop carrying a string list stores it as the new disallowed list.
        navigator().pop(QVariant(QStringList{"a.one", "b.two"}));
        QVERIFY(waitUntilFinished(confirmed));
        QCOMPARE(App().appSettings->getDisallowAppList(), (QStringList{"a.one", "b.two"}));
        QCOMPARE(valueOf(*screen, Row::DisallowApps), "2 apps");
    }

    void tappedRowsOpenTheirScreensAndPages() {
        AppFixture app;
        QVERIFY(app.isStarted());
        Account account = AppFixture::account();
        // Binding is allowed so the bind-referrer row exists to be tapped.
        account.canBindReferrer = true;
        app.signIn(account);
        RecordingUrlOpener opener;
        auto screen = openSettings();
        // Each row is paired with the route its tap pushes; the loop pops back to settings after
        // each.
        const QList<std::pair<Row, QString>> routes{{Row::DNS, "/dns"},
                                                    {Row::AccountDetails, "/account"},
                                                    {Row::SocksPort, "/settings/socksport"},
                                                    {Row::BindReferralCode, "/settings/bindreferrer"},
                                                    {Row::Affiliate, "/affiliate"},
                                                    {Row::Logs, "/logs"},
                                                    {Row::Language, "/language"}};
        for (const auto &[row, route] : routes) {
            screen->rowTapped(int(row));
            QVERIFY2(waitForRoute(route), qPrintable(route));
            navigator().pop();
            QVERIFY(waitForRoute("/settings"));
        }
        // These three rows open web pages through the URL opener and push no route.
        screen->rowTapped(int(Row::TermsOfService));
        screen->rowTapped(int(Row::PrivacyPolicy));
        screen->rowTapped(int(Row::CustomerSupport));
        QVERIFY(QTest::qWaitFor([&] { return opener.opened.size() == 3; }, 2000));
        // The pages open in tap order; the support page's address is not compared.
        QCOMPARE(opener.opened[0], QUrl("https://ostrel.app/tos/"));
        QCOMPARE(opener.opened[1], QUrl("https://ostrel.app/privacypolicy/"));
    }

    void uncoveringRefreshesTheAccount() {
        AppFixture app;
        QVERIFY(app.isStarted());
        Account account = AppFixture::account();
        app.signIn(account);
        auto screen = openSettings();
        // Pushing the account screen covers settings until the pop below.
        navigator().push(QStringLiteral("/account"));
        // Meanwhile the service gave the account a user name.
        account.username = QStringLiteral("ann");
        const nlohmann::ordered_json reply = {{"success", true}, {"account", account.toJson()}};
        // The fake API answers the account request with the account that now has a user name.
        app.api.on("POST", "/account", HttpResponse::json(QByteArray::fromStdString(reply.dump())));
        QSignalSpy rebuilt(screen.get(), &SettingsScreenState::rebuilt);
        // Uncovering settings triggers the account refresh.
        navigator().pop();
        QVERIFY(QTest::qWaitFor([&] { return valueOf(*screen, Row::AccountDetails) == "ann"; }, 3000));
        // Exactly one account request is made.
        QCOMPARE(app.api.requestsTo("/account").size(), 1);
        // The rebuild may already have happened by the time the name shows, so either a past or a
        // coming signal passes.
        QVERIFY(rebuilt.count() > 0 || rebuilt.wait(2000));
    }

    void shareCopiesTheTextAndConfirmsItBriefly() {
        AppFixture app;
        QVERIFY(app.isStarted());
        Account account = AppFixture::account();
        account.shareAppText = QStringLiteral("Try Ostrel: https://ostrel.app/r/ann");
        app.signIn(account);
        auto screen = openSettings();
        auto shared = startTask(screen->shareApp());
        // The text is on the clipboard as soon as the task starts, before any clock advance.
        QCOMPARE(QGuiApplication::clipboard()->text(), "Try Ostrel: https://ostrel.app/r/ann");
        QVERIFY(screen->isShareNoticeShown());
        // Three seconds of the fixture's clock hide the notice and end the task.
        app.advance(3s);
        QVERIFY(waitUntilFinished(shared));
        QVERIFY(!screen->isShareNoticeShown());
    }

    void logOutReplacesTheStackWithTheSplashScreen() {
        AppFixture app;
        QVERIFY(app.isStarted());
        app.signIn(AppFixture::account());
        auto screen = openSettings();
        // The service takes its time to stop the tunnel: the row shows the work, a second tap adds none.
        app.service.answer("/disable_proxy", "true", 200, 500ms);
        screen->rowTapped(int(Row::Logout));
        // The row shows it is busy while the logout runs.
        QVERIFY(rowView(*screen, Row::Logout)->busy);
        screen->rowTapped(int(Row::Logout));
        // Logging out leaves only the splash route on the stack.
        QVERIFY(QTest::qWaitFor([] { return navigator().routeNames() == QStringList{"/"}; }, 5000));
        QCOMPARE(app.service.requestsTo("/disable_proxy").size(), 1);
        // The account, the auth data and the stored account are all cleared.
        QVERIFY(!App().account);
        QVERIFY(!App().authData);
        QVERIFY(!App().appSettings->getAccount());
    }

    void pressedRowTintsUntilReleased() {
        AppFixture app;
        QVERIFY(app.isStarted());
        app.signIn(AppFixture::account());
        auto screen = openSettings();
        // -1 means no row is pressed; rowPressed takes the row's enum value.
        QCOMPARE(screen->pressedRow(), -1);
        screen->rowPressed(int(Row::Language));
        QCOMPARE(screen->pressedRow(), int(Row::Language));
        screen->rowReleased();
        QCOMPARE(screen->pressedRow(), -1);
    }
};

OSTREL_TEST_MAIN(SettingsScreenTest)
#include "tst_settings_screen.moc"
