// The desktop shell on a session bus of its own, with a tray host and a notification service there, driven
// as the desktop drives it: the tray menu's entries clicked over D-Bus, the tray read back over D-Bus, the
// window closed to the tray and raised by a second launch of the client, and a sign-out that must hold
// when the client quits at once, with the tokens in the real Secret Service.

#include "app/app.h"
#include "app/navigator.h"
#include "desktop/connect_rules.h"
#include "desktop/desktop_shell.h"
#include "desktop/instance_socket.h"
#include "desktop/tray_dbus_types.h"
#include "desktop/tray_menu.h"
#include "i18n/language_switcher.h"
#include "platform/keychain_credential_store.h"
#include "support/app_fixture.h"
#include "support/fake_notification_server.h"
#include "support/fake_tray_host.h"
#include "support/task_outcome.h"
#include "support/test_main.h"
#include "support/ui_harness.h"

#include <QDBusConnectionInterface>
#include <QDBusVariant>
#include <QProcess>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

using namespace ostrel;
using namespace ostrel::test;
using namespace std::chrono_literals;

Q_DECLARE_METATYPE(ostrel::ConnectObstacle)

namespace {

const VpnNode tokyo = AppFixture::node("jp-1", "Tokyo", "JP");

// The client's tray as the desktop's tray host reads and clicks it over D-Bus.
class TrayOnTheBus {
public:
    explicit TrayOnTheBus(FakeTrayHost &host) : m_host(host) {}

    // Waits until the client's icon has registered with the host.
    bool waitForIcon() const {
        return QTest::qWaitFor([this] { return !m_host.items().isEmpty(); }, 5000);
    }
    QVariantMap entry(TrayMenu::Entry entry) const {
        const QDBusMessage layout = menuCall(QStringLiteral("GetLayout"), {0, -1, QStringList()});
        for (const TrayMenuItem &item : qdbus_cast<TrayMenuItem>(layout.arguments().value(1)).children)
            if (item.id == entry) return item.properties;
        return {};
    }
    QString label(TrayMenu::Entry which) const { return entry(which).value("label").toString(); }
    bool isEnabled(TrayMenu::Entry which) const { return entry(which).value("enabled").toBool(); }
    // The tooltip's body, its lines joined by "<br/>".
    QString toolTip() const {
        const QDBusMessage reply = m_host.call(
            icon(), QStringLiteral("/StatusNotifierItem"), QStringLiteral("org.freedesktop.DBus.Properties"),
            QStringLiteral("Get"), {QStringLiteral("org.kde.StatusNotifierItem"), QStringLiteral("ToolTip")});
        const QVariant value = qvariant_cast<QDBusVariant>(reply.arguments().value(0)).variant();
        return qdbus_cast<TrayToolTip>(value).text;
    }
    // Clicks `entry` and lets what it does run (the client runs it once the host has its answer).
    void click(TrayMenu::Entry entry) const {
        menuCall(QStringLiteral("Event"), clickOn(entry));
        runPendingEvents();
    }
    // Clicks `entry` without waiting: nothing happens before the event loop runs again.
    void clickLater(TrayMenu::Entry entry) const {
        QDBusMessage click =
            QDBusMessage::createMethodCall(icon(), QStringLiteral("/MenuBar"),
                                           QStringLiteral("com.canonical.dbusmenu"), QStringLiteral("Event"));
        click.setArguments(clickOn(entry));
        m_host.bus().asyncCall(click);
    }

private:
    static QVariantList clickOn(TrayMenu::Entry entry) {
        return {int(entry), QStringLiteral("clicked"), QVariant::fromValue(QDBusVariant(0)), 0u};
    }
    QString icon() const { return m_host.items().value(0); }
    QDBusMessage menuCall(const QString &method, const QVariantList &arguments) const {
        return m_host.call(icon(), QStringLiteral("/MenuBar"), QStringLiteral("com.canonical.dbusmenu"),
                           method, arguments);
    }

    FakeTrayHost &m_host;
};

// The desktop around the client, on the test's bus: a tray host and a notification service.
struct Desktop {
    explicit Desktop(const QString &busAddress)
        : host(busAddress, true), notifications(busAddress), tray(host) {}

    // Waits for the client's icon, then closes `window` as the user does: it goes to the tray.
    bool closeToTray(QQuickWindow &window) const {
        if (!tray.waitForIcon()) return false;
        window.close();
        return !window.isVisible();
    }

    FakeTrayHost host;
    FakeNotificationServer notifications;
    TrayOnTheBus tray;
};

// A signed-in client that may connect: the service hands out proxy tokens.
void signInForConnecting(AppFixture &app, const Account &account = AppFixture::account()) {
    app.signIn(account);
    app.api.on("POST", "/account/proxytoken2",
               HttpResponse::json("{\"success\": true, \"data\": {\"proxyToken\": \"pt-1\"}}"));
}

// The background service reports the tunnel up since 75 s ago; the moment it came up.
QDateTime serviceReportsUp(AppFixture &app) {
    const QDateTime started = app.clock().now().addSecs(-75);
    app.service.answer("/proxy_stats", QByteArray::number(started.toMSecsSinceEpoch()));
    return started;
}

void serviceReportsDown(AppFixture &app) {
    app.service.answer("/proxy_stats", "false");
}

bool isConnected() {
    return App().vpnService->state() == VpnState::Connected;
}

// The Secret Service of a GNOME keyring, unlocked, on the bus at `address` for the lifetime of the object.
// Its keyring files and control socket are in a folder of its own: other keyrings on this computer (other
// tests running beside this one) neither share its entries nor take its place.
class SecretService {
public:
    explicit SecretService(const QString &address) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address);
        for (const char *variable : {"HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"})
            environment.insert(QLatin1String(variable), m_home.path());
        m_daemon.setProcessEnvironment(environment);
        m_daemon.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_daemon.start(QStringLiteral("gnome-keyring-daemon"),
                       {QStringLiteral("--foreground"), QStringLiteral("--unlock"),
                        QStringLiteral("--components=secrets")});
        m_daemon.write("test-password\n");
        m_daemon.closeWriteChannel();
    }
    ~SecretService() {
        m_daemon.kill();
        m_daemon.waitForFinished();
    }
    // Waits until this keyring owns its name on the bus (not one that the bus started by itself).
    bool waitUntilServing() const {
        return QTest::qWaitFor(
            [this] {
                const QDBusReply<uint> owner = QDBusConnection::sessionBus().interface()->servicePid(
                    QStringLiteral("org.freedesktop.secrets"));
                return owner.isValid() && qint64(owner.value()) == m_daemon.processId();
            },
            10000);
    }

private:
    QTemporaryDir m_home;
    QProcess m_daemon;
};

// What the keyring holds for the client's entry `key`, read by another program (secret-tool): what a later
// start would find. The wait for it runs no event loop.
QString keyringEntry(const QString &key) {
    QProcess lookup;
    lookup.start(QStringLiteral("secret-tool"), {QStringLiteral("lookup"), QStringLiteral("server"),
                                                 keychainServiceName, QStringLiteral("user"), key});
    if (!lookup.waitForFinished(10000)) return QStringLiteral("(secret-tool did not answer)");
    return QString::fromUtf8(lookup.readAllStandardOutput());
}

// Signs out and quits at once, as the tray's Quit right after the sign-out would: the facade ends in the
// same turn of the event loop, and what the keyring then holds for the two tokens is read before any
// other turn could finish a removal still on its way.
QCoro::Task<QStringList> signOutAndQuit() {
    co_await App().logout();
    endApp();
    co_return QStringList{keyringEntry(accessTokenEntry), keyringEntry(refreshTokenEntry)};
}

} // namespace

class DesktopShellTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY2(m_bus.isRunning(), "dbus-daemon did not start");
        // The shell finds the tray, sends its notices and keeps the tokens on the session bus: this test's.
        qputenv("DBUS_SESSION_BUS_ADDRESS", m_bus.address().toUtf8());
        QVERIFY(QDBusConnection::sessionBus().isConnected());
        registerTrayDBusTypes();
    }

    // A quit closes every window first, and with a tray closing only hides: the tray's Quit must end the
    // event loop all the same.
    void closingHidesInTheTrayAndTheTraysQuitEndsTheClient() {
        Desktop desktop(m_bus.address());
        AppFixture app(AppFixture::SignedIn);
        QQuickWindow window;
        DesktopShell shell(window, nullptr, {});
        QVERIFY(desktop.closeToTray(window));
        QVERIFY(shell.hasTray());

        desktop.tray.clickLater(TrayMenu::Quit);
        QTimer::singleShot(std::chrono::seconds(10), qApp, [] { QCoreApplication::exit(1); });
        QCOMPARE(QCoreApplication::exec(), 0);
    }

    // Connect from the tray while something stands in the way: the window comes up where the user deals
    // with it, and nothing starts. A region chosen on the region list the tray opened is kept and connected
    // to, and the desktop's notification service hears of it.
    void trayConnectShowsTheWindowWhereTheObstacleIsDealtWith_data() {
        QTest::addColumn<ConnectObstacle>("obstacle");
        QTest::addColumn<QStringList>("routes");
        QTest::newRow("not signed in") << ConnectObstacle::NotSignedIn << QStringList{"/main"};
        QTest::newRow("trial over") << ConnectObstacle::Expired << QStringList{"/main", "/purchase"};
        QTest::newRow("no region") << ConnectObstacle::NoRegion << QStringList{"/main", "/nodes"};
    }
    void trayConnectShowsTheWindowWhereTheObstacleIsDealtWith() {
        QFETCH(ConnectObstacle, obstacle);
        Desktop desktop(m_bus.address());
        QVERIFY(desktop.notifications.isRegistered());
        AppFixture app;
        if (obstacle != ConnectObstacle::NotSignedIn)
            signInForConnecting(app,
                                AppFixture::account(AccountType::FREE, obstacle == ConnectObstacle::Expired));
        if (obstacle == ConnectObstacle::Expired) App().selectNode(tokyo);
        navigator().replaceAll(QStringLiteral("/main"));
        QQuickWindow window;
        DesktopShell shell(window, nullptr, {});
        QVERIFY(desktop.closeToTray(window));

        desktop.tray.click(TrayMenu::Action);
        QVERIFY(window.isVisible());
        QTEST(navigator().routeNames(), "routes");
        QVERIFY(app.settle());
        QVERIFY(app.service.requestsTo("/enable_proxy").isEmpty());
        if (obstacle != ConnectObstacle::NoRegion) return;

        navigator().pop(QVariant::fromValue(tokyo));
        QVERIFY(app.advanceUntil([&] { return !app.service.requestsTo("/enable_proxy").isEmpty(); }, 5s));
        QCOMPARE(App().selectedNode->idname, "jp-1");
        serviceReportsUp(app);
        QVERIFY(app.advanceUntil(isConnected, 5s));
        // After the notice that the window went to the tray.
        QTRY_COMPARE(desktop.notifications.received().size(), 2);
        const FakeNotificationServer::Notification notice = desktop.notifications.received().last();
        QCOMPARE(notice.application, "Ostrel");
        QCOMPARE(notice.body, "Connected to Tokyo");
    }

    void trayDisconnectsChoosesTheRegionAndShowsTheWindow() {
        Desktop desktop(m_bus.address());
        AppFixture app;
        signInForConnecting(app);
        App().selectNode(tokyo);
        serviceReportsUp(app);
        QVERIFY(app.advanceUntil(isConnected, 5s));
        navigator().replaceAll(QStringLiteral("/main"));
        QQuickWindow window;
        DesktopShell shell(window, nullptr, {});
        QVERIFY(desktop.closeToTray(window));
        QCOMPARE(desktop.tray.label(TrayMenu::Action), "Disconnect");

        desktop.tray.click(TrayMenu::Action);
        QVERIFY(app.advanceUntil([&] { return !app.service.requestsTo("/disable_proxy").isEmpty(); }, 5s));

        desktop.tray.click(TrayMenu::Region);
        QVERIFY(window.isVisible());
        QCOMPARE(navigator().routeNames(), QStringList({"/main", "/nodes"}));
        navigator().pop();
        QVERIFY(app.settle());
        QCOMPARE(App().selectedNode->idname, "jp-1"); // nothing chosen: the region stays

        window.close();
        desktop.tray.click(TrayMenu::ShowWindow);
        QVERIFY(window.isVisible());
    }

    // Clicks on the region entry while its list is open open no second list.
    void aTrayChoiceRunsOneAtATime() {
        Desktop desktop(m_bus.address());
        AppFixture app(AppFixture::SignedIn);
        navigator().replaceAll(QStringLiteral("/main"));
        QQuickWindow window;
        DesktopShell shell(window, nullptr, {});
        QVERIFY(desktop.tray.waitForIcon());
        const auto clickRegion = [&desktop] {
            desktop.tray.click(TrayMenu::Region);
            QTRY_COMPARE(navigator().currentRouteName(), "/nodes");
        };
        for (int click = 0; click < 3; ++click)
            clickRegion();
        QCOMPARE(navigator().routeNames(), (QStringList{"/main", "/nodes"}));
        // Once the list is closed, the entry opens it again.
        navigator().pop();
        QTRY_COMPARE(navigator().currentRouteName(), "/main");
        QTest::qWait(50); // the list's task ends on a later turn of the event loop
        clickRegion();
    }

    void trayFollowsStateRegionAccountAndLanguage() {
        Desktop desktop(m_bus.address());
        const TrayOnTheBus &tray = desktop.tray;
        AppFixture app;
        QQuickWindow window;
        DesktopShell shell(window, nullptr, {});
        QVERIFY(tray.waitForIcon());
        QCOMPARE(tray.toolTip(), "Disconnected<br/>Not signed in");
        QVERIFY(!tray.isEnabled(TrayMenu::Action));
        QVERIFY(!tray.isEnabled(TrayMenu::Region));

        signInForConnecting(app);
        App().selectNode(tokyo);
        QCOMPARE(tray.label(TrayMenu::Region), "Region: Tokyo");
        QVERIFY(tray.isEnabled(TrayMenu::Action));
        QCOMPARE(tray.toolTip(), "Disconnected<br/>Region: Tokyo");

        const QDateTime started = serviceReportsUp(app);
        QVERIFY(app.advanceUntil(isConnected, 5s));
        QCOMPARE(tray.label(TrayMenu::Action), "Disconnect");
        const QString time = QTime(0, 0).addSecs(started.secsTo(app.clock().now())).toString("hh:mm:ss");
        QCOMPARE(tray.toolTip(), "Connected<br/>Region: Tokyo<br/>Time: " + time);

        LanguageSwitcher::instance().changeLocale(Locale("ru", "RU"));
        const QString disconnect = qtTrId("DesktopTrayDisconnectItem");
        QVERIFY(disconnect != "Disconnect");
        QCOMPARE(tray.label(TrayMenu::Action), disconnect);
        LanguageSwitcher::instance().changeLocale(Locale("en", "US"));

        serviceReportsDown(app);
        awaitTask(App().logout());
        QVERIFY(app.advanceUntil([] { return !isConnected(); }, 5s));
        QCOMPARE(tray.toolTip(), "Disconnected<br/>Not signed in");
        QVERIFY(!tray.isEnabled(TrayMenu::Action));
    }

    // Closing leaves the client in the tray and says so once; the window's place is kept for the next
    // start, and a start with --hidden stays in the tray.
    void closingTellsOnceAndThePlaceIsKept() {
        Desktop desktop(m_bus.address());
        const FakeNotificationServer &notifications = desktop.notifications;
        AppFixture app;
        const QRect place(40, 30, 360, 500);
        {
            QQuickWindow window;
            DesktopShell shell(window, nullptr, {});
            window.setGeometry(place);
            QVERIFY(desktop.closeToTray(window));
            QTRY_COMPARE(notifications.received().size(), 1);
            const FakeNotificationServer::Notification notice = notifications.received().first();
            QCOMPARE(notice.application, "Ostrel");
            QCOMPARE(notice.replacesId, 0u);
            QCOMPARE(notice.icon, "ostrel");
            QCOMPARE(notice.summary, "Ostrel");
            QCOMPARE(notice.body, "Ostrel keeps running in the tray. Choose Quit in its menu to end it.");
            QCOMPARE(notice.actions, QStringList());
            QCOMPARE(notice.timeout, -1);

            shell.showWindow();
            window.close();
            QVERIFY(!window.isVisible());
            runPendingEvents();
            QCOMPARE(notifications.received().size(), 1);
            QCOMPARE(App().appSettings->getWindowGeometry(), std::optional(place));
        }
        {
            QQuickWindow window;
            DesktopShell shell(window, nullptr, {});
            QVERIFY(window.isVisible());
            QCOMPARE(window.geometry(), place);
        }
        QQuickWindow window;
        QSignalSpy shown(&window, &QWindow::visibleChanged);
        DesktopShell shell(window, nullptr, {.startHidden = true});
        QTRY_VERIFY(shell.hasTray()); // looked for after the start
        QCOMPARE(shown.count(), 0);
    }

    // A second start of the client, through its own entry, raises the window of the one that runs.
    void aSecondLaunchRaisesTheRunningWindow() {
        Desktop desktop(m_bus.address());
        AppFixture app;
        UiHarness ui;
        QVERIFY(ui.start());
        InstanceServer server;
        QVERIFY(server.listen(instanceSocketPath()));
        DesktopShell shell(*ui.window(), &server, {});
        QVERIFY(desktop.closeToTray(*ui.window()));

        QProcess second;
        second.setProcessChannelMode(QProcess::ForwardedChannels);
        second.start(QStringLiteral(OSTREL_EXECUTABLE), QStringList());
        QVERIFY(second.waitForStarted(10000));
        // This process answers the second one's request meanwhile.
        QVERIFY(QTest::qWaitFor([&] { return second.state() == QProcess::NotRunning; }, 60000));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QVERIFY(ui.window()->isVisible());
    }

    // Signing out with the tokens in the system keychain, then quitting at once (nothing more runs), and
    // starting again: signed out.
    void aSignOutHoldsWhenTheClientQuitsAtOnce() {
        SecretService keyring(m_bus.address());
        QVERIFY2(keyring.waitUntilServing(), "gnome-keyring-daemon did not take its name on the bus");
        {
            AppFixture app({.credentials = AppFixture::SystemKeychain});
            QVERIFY(app.isStarted());
            app.api.on("POST", "/login", HttpResponse::json(tokensReply()));
            app.api.on("POST", "/account", HttpResponse::json(accountReply()));
            QVERIFY(awaitTask(App().login("ann", "secret-password")));
            QCOMPARE(awaitTask(App().appSettings->getAuthData()).accessToken, "access-1");
            QCOMPARE(keyringEntry(accessTokenEntry), "access-1");

            QCOMPARE(awaitTask(signOutAndQuit()), QStringList({"", ""}));
        }
        AppFixture again({.credentials = AppFixture::SystemKeychain});
        QVERIFY(again.isStarted());
        QVERIFY(!App().authData->accessToken);
        QVERIFY(!App().authData->refreshToken);
    }

private:
    PrivateBus m_bus;
};

OSTREL_TEST_MAIN(DesktopShellTest)
#include "tst_desktop_shell.moc"
