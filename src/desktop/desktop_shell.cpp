/*
 * Ties the client's one window to the desktop. The constructor restores the window's place, hooks
 * its close events and routes instance-socket requests to the commands object. It defers the rest
 * to finishStart, which runs after the first frame, or at once when starting hidden in a tray.
 * Once a tray registers, its entries run as tray jobs guarded against repeats. Its menu is redrawn
 * from currentTrayView on every change of state, region, account, language or traffic. On quit,
 * the window's place is saved and the desktop's proxy settings are restored.
 */
#include "desktop/desktop_shell.h"

#include "app/app.h"
#include "app/navigator.h"
#include "desktop/connect_rules.h"
#include "desktop/desktop_notification.h"
#include "desktop/instance_socket.h"
#include "desktop/tray_icon.h"
#include "desktop/window_placement.h"
#include "i18n/language_switcher.h"
#include "platform/logging.h"
#include "platform/platform.h"
#include "screens/connect/node_list_screen.h"
#include "utils/detached_task.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QQuickWindow>
#include <QScreen>

namespace ostrel {

namespace {

// Uses the available geometry of each screen, so a saved place is checked against areas that leave
// out panels and docks.
QList<QRect> screenAreas() {
    QList<QRect> areas;
    for (const QScreen *screen : QGuiApplication::screens())
        areas << screen->availableGeometry();
    return areas;
}

} // namespace

DesktopShell::DesktopShell(QQuickWindow &window, InstanceServer *server, Options options)
    : m_window(window), m_options(options), m_commands([this] { showWindow(); }),
      m_notifier(&sendDesktopNotification) {
    // The window is placed before it is first shown, so it appears directly at its saved size and
    // position.
    placeWindow();
    m_window.installEventFilter(this);
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] {
        // Only a visible window's place is saved here: closing to the tray already saved it in
        // eventFilter, and the tray's Quit ends the loop without a close event.
        if (m_window.isVisible()) rememberPlace();
        // The desktop must not point at a port nobody may serve once the client is gone.
        if (m_systemProxy) m_systemProxy->restore();
    });
    watchTrafficWhileShown();
    if (server)
        server->setHandler([this](InstanceRequest request) { return m_commands.answer(std::move(request)); });

    // Hidden in the tray: the window shows only when it turns out there is no tray.
    if (m_options.startHidden && m_options.withTray) {
        runDetached(finishStart(), lcDesktop());
        return;
    }
    m_window.show();
    // finishStart waits for the first frame swap plus one more trip through the event loop, so
    // icon and tray work never delays the first paint. The single-shot connection keeps it from
    // running again on later frames.
    connect(
        &m_window, &QQuickWindow::frameSwapped, this,
        [this] {
            QMetaObject::invokeMethod(
                this, [this] { runDetached(finishStart(), lcDesktop()); }, Qt::QueuedConnection);
        },
        Qt::SingleShotConnection);
}

// What the window's first frame does not need: the icon (a picture to decode) and the tray (which asks the
// desktop for its services).
QCoro::Task<> DesktopShell::finishStart() {
    QGuiApplication::setWindowIcon(QIcon(QStringLiteral(":/assets/ostrel.png")));
    // The desktop's proxy settings: put back what a client that died left, and follow the tunnel.
    if (platform() == Platform::Linux)
        m_systemProxy = std::make_unique<SystemProxyKeeper>(
            std::make_unique<SystemProxy>(SystemProxy::desktopSettings(), SystemProxy::defaultJournal()));
    // The wake watch exists only when the facade has a reconnector; each wake then calls that
    // reconnector's cutShort.
    if (Reconnector *reconnector = App().reconnector.get()) {
        m_wakeWatch = std::make_unique<WakeWatch>();
        connect(m_wakeWatch.get(), &WakeWatch::wokeUp, reconnector, &Reconnector::cutShort);
    }
    if (!m_options.withTray) co_return;
    // The shell may be destroyed while isAvailable is pending, so the QPointer is checked before
    // any member is touched.
    QPointer self(this);
    const bool available = co_await TrayIcon::isAvailable();
    if (!self) co_return;
    if (available) startTray();
    // A window left hidden with no registered tray would be unreachable, so it is shown. This also
    // covers a tray that is available but fails to register.
    if (!m_tray && !m_window.isVisible()) m_window.show();
}

DesktopShell::~DesktopShell() = default;

void DesktopShell::showWindow() {
    if (m_window.windowStates() & Qt::WindowMinimized)
        m_window.showNormal();
    else
        m_window.show();
    m_window.raise();
    m_window.requestActivate();
}

TrayView DesktopShell::currentTrayView() const {
    const AppImpl &app = App();
    // Built afresh on each call. The reconnecting flag and the traffic reading stay off or empty
    // when the facade has no reconnector or meter.
    return trayView({.state = app.vpnService->state(),
                     .starting = app.connectionCommands->isStarting(),
                     .signedIn = app.account.has_value(),
                     .regionName = app.selectedNode ? std::optional(app.selectedNode->name) : std::nullopt,
                     .connectedSeconds = runningSeconds(),
                     .reconnecting = app.reconnector && app.reconnector->isReconnecting(),
                     .traffic = app.trafficMeter ? app.trafficMeter->reading() : std::nullopt});
}

QCoro::Task<> DesktopShell::connectFromTray() {
    switch (connectObstacle()) {
    case ConnectObstacle::NotSignedIn:
        showWindow();
        co_return;
    case ConnectObstacle::Expired:
        showWindow();
        navigator().push(QStringLiteral("/purchase"));
        co_return;
    // With no region, the region list opens first. Backing out of it ends this Connect, while a
    // pick falls through to the start.
    case ConnectObstacle::NoRegion: {
        const bool chosen = co_await chooseRegion();
        if (!chosen) co_return;
        break;
    }
    case ConnectObstacle::None:
        break;
    }
    // The start is marked as coming from the tray, so ConnectionNotifier announces the connection
    // instead of treating it as a press in the window.
    co_await App().connectionCommands->start(CommandOrigin::Tray);
}

QCoro::Task<bool> DesktopShell::chooseRegion() {
    showWindow();
    NodeListArguments arguments;
    if (App().selectedNode) arguments.selectedNodeIdName = App().selectedNode->idname;
    const QVariant result =
        co_await navigator().pushNamed(QStringLiteral("/nodes"), QVariant::fromValue(arguments));
    // The list returns a VpnNode only when one was picked; any other result leaves the selection
    // as it was.
    if (!result.canConvert<VpnNode>()) co_return false;
    App().selectNode(result.value<VpnNode>());
    co_return true;
}

QCoro::Task<> DesktopShell::openRegionList() {
    co_await chooseRegion();
}

bool DesktopShell::eventFilter(QObject *watched, QEvent *event) {
    if (watched != &m_window || event->type() != QEvent::Close) return QObject::eventFilter(watched, event);
    rememberPlace();
    if (!m_tray) return false; // no tray: closing quits, as it always did
    // ignore() keeps the window from closing. Hiding it leaves the client running, because
    // startTray turned off quitting on the last window closed.
    event->ignore();
    m_window.hide();
    AppSettings &settings = *App().appSettings;
    if (!settings.isTrayNoticeShown()) {
        sendDesktopNotification(qtTrId("DesktopTrayHiddenNoticeText"));
        settings.setTrayNoticeShown();
    }
    return true;
}

void DesktopShell::placeWindow() {
    const std::optional<QRect> saved = App().appSettings->getWindowGeometry();
    if (!saved) return;
    // placementFor fits the saved rectangle to the screens and the window's minimum size. Without
    // a position, the window system chooses where it goes.
    const WindowPlacement placement = placementFor(*saved, screenAreas(), m_window.minimumSize());
    m_window.resize(placement.size);
    if (placement.position) m_window.setPosition(*placement.position);
}

void DesktopShell::watchTrafficWhileShown() {
    TrafficMeter *meter = App().trafficMeter.get();
    if (!meter) return;
    // The meter is watched only while the window is visible and not minimized. The meter is the
    // connection context, so these hooks end with it.
    const auto follow = [this, meter] {
        meter->setWatched(m_window.isVisible() && !(m_window.windowStates() & Qt::WindowMinimized));
    };
    connect(&m_window, &QWindow::visibleChanged, meter, follow);
    connect(&m_window, &QWindow::windowStateChanged, meter, follow);
    follow();
}

void DesktopShell::copyFromTray(ProxyText kind) {
    copyProxyText(kind, App().appSettings->getSOCKS5Port());
    sendDesktopNotification(
        qtTrId(kind == ProxyText::Address ? "ProxyAddressCopiedText" : "ProxyShellLineCopiedText"));
}

void DesktopShell::rememberPlace() {
    App().appSettings->setWindowGeometry(m_window.geometry());
}

void DesktopShell::startTray() {
    if (m_tray) return;
    auto tray = std::make_unique<TrayIcon>();
    // An unregistered tray is dropped and m_tray stays null, so eventFilter still lets a close
    // quit.
    if (!tray->isRegistered()) return; // closing the window still quits
    m_tray = std::move(tray);
    connect(m_tray.get(), &TrayIcon::actionChosen, this, &DesktopShell::onTrayAction);
    connect(m_tray.get(), &TrayIcon::regionChosen, this,
            [this] { runTrayJob(TrayJob::ConnectOrChoose, [this] { return openRegionList(); }); });
    connect(m_tray.get(), &TrayIcon::showWindowChosen, this, &DesktopShell::showWindow);
    connect(m_tray.get(), &TrayIcon::copyChosen, this, &DesktopShell::copyFromTray);
    // Ends the event loop directly: a quit would first close the window, which now only hides in the tray.
    connect(
        m_tray.get(), &TrayIcon::quitChosen, qApp, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
    // Closing the window now leaves the client in the tray; Quit in its menu ends it.
    QGuiApplication::setQuitOnLastWindowClosed(false);

    AppImpl &app = App();
    // The desktop service reports every second: the running time in the tooltip follows.
    m_states = app.vpnService->stateStream().listen(this, [this](const VpnState &) { refreshTray(); });
    connect(app.connectionCommands.get(), &ConnectionCommands::startingChanged, this,
            &DesktopShell::refreshTray);
    if (app.reconnector)
        connect(app.reconnector.get(), &Reconnector::reconnectingChanged, this, &DesktopShell::refreshTray);
    if (app.trafficMeter)
        connect(app.trafficMeter.get(), &TrafficMeter::readingChanged, this, &DesktopShell::refreshTray);
    connect(app.appSettings.get(), &AppSettings::selectedNodeChanged, this, &DesktopShell::refreshTray);
    connect(app.appSettings.get(), &AppSettings::accountChanged, this, &DesktopShell::refreshTray);
    connect(&LanguageSwitcher::instance(), &LanguageSwitcher::localeChanged, this,
            &DesktopShell::refreshTray);
    refreshTray();
}

void DesktopShell::refreshTray() {
    if (m_tray) m_tray->show(currentTrayView());
}

void DesktopShell::onTrayAction(TrayAction action) {
    if (action == TrayAction::Connect)
        runTrayJob(TrayJob::ConnectOrChoose, [this] { return connectFromTray(); });
    else
        runTrayJob(TrayJob::Disconnect, [] { return App().connectionCommands->stop(CommandOrigin::Tray); });
}

void DesktopShell::runTrayJob(TrayJob job, const std::function<QCoro::Task<>()> &start) {
    // Jobs of different kinds may overlap, so a Disconnect still runs while a Connect waits on the
    // region list.
    if (m_runningJobs.contains(job)) {
        qCDebug(lcDesktop) << "A tray choice still runs; the click is dropped";
        return;
    }
    m_runningJobs.append(job);
    runDetached(runToEnd(job, start()), lcDesktop());
}

QCoro::Task<> DesktopShell::runToEnd(TrayJob job, QCoro::Task<> task) {
    QPointer self(this);
    // The guard frees the job's slot however the task ends, including by an exception, and only if
    // the shell still exists.
    const auto done = qScopeGuard([self, job] {
        if (self) self->m_runningJobs.removeOne(job);
    });
    co_await std::move(task);
}

} // namespace ostrel
