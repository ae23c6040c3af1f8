/*
 * Backs the main connect screen. It mirrors the tunnel state and statistics, the account, the
 * selected node and the live traffic into properties, and turns presses into connection commands
 * and navigation. The constructor subscribes to the VPN state and statistics streams, the account
 * and new-version events, the application life cycle and several settings and helper signals. The
 * stream and event handlers act only while the screen is shown. connectButtonClicked holds the
 * busy flag around connectOrDisconnect, which may first open the node list or the purchase screen.
 * After the first frame, and on each return to the foreground while shown, a due advertisement is
 * shown; otherwise push permission is asked for.
 */
#include "screens/connect/main_screen.h"

#include "api/models/app_update_data.h"
#include "app/app.h"
#include "app/events.h"
#include "app/navigator.h"
#include "desktop/proxy_address.h"
#include "desktop/tray_model.h"
#include "i18n/placeholders.h"
#include "platform/channel_errors.h"
#include "platform/clock.h"
#include "platform/logging.h"
#include "platform/platform.h"
#include "platform/timings.h"
#include "platform/url_opener.h"
#include "screens/connect/node_list_screen.h"
#include "service/push_service.h"
#include "service/vpn_service.h"
#include "ui/country_flag.h"
#include "ui/dialogs.h"
#include "utils/detached_task.h"
#include "utils/saturating.h"
#include "utils/string_helper.h"

#include <QGuiApplication>
#include <tuple>

namespace ostrel {

namespace {

const QString adRoute = QStringLiteral("/ad");

// States in which a press of the connect button takes the tunnel down.
bool isUpOrComingUp(VpnState state) {
    return state == VpnState::Connected || state == VpnState::Connecting || state == VpnState::Reconnecting;
}

// Nobody waits for the answer. A system without a push bridge behind the channel (a Linux desktop) is no
// failure worth a report.
QCoro::Task<> askForPushPermission() {
    try {
        co_await PushService::requestPermission();
    } catch (const NotImplementedException &error) {
        qCDebug(lcPush).noquote() << "No push notifications here:" << error.what();
    }
}

// The advertisement fades in over whatever is shown; nobody waits for it to close.
QCoro::Task<> showAdRoute() {
    co_await navigator().pushNamed(adRoute, {}, RouteTransition::Fade);
}

// The phone-only parts of the screen belong to the two phone systems, not to every system that is not a
// desktop one.
bool isIOSOrAndroid() {
    return platform() == Platform::IOS || platform() == Platform::Android;
}

} // namespace

// m_shownState starts from the service's current state, so the button looks right before any
// stream event. m_applicationState starts from the current state, so the first change can tell
// whether the application returned to the foreground.
MainScreenState::MainScreenState(QObject *parent)
    : BaseState(parent), m_shownState(App().vpnService->state()),
      m_applicationState(currentApplicationState()) {
    VpnService &vpn = *App().vpnService;
    m_states = vpn.stateStream().listen(this, [this](const VpnState &state) { onVpnState(state); });
    m_stats = vpn.statsStream().listen(this, [this](const VpnStats &stats) { onVpnStats(stats); });
    m_accountUpdates = App().eventBus.on<AccountUpdatedEvent>(
        this, [this](const AccountUpdatedEvent &event) { onAccountUpdated(event); });
    m_newVersions = App().eventBus.on<NewVersionAvailableEvent>(
        this, [this](const NewVersionAvailableEvent &event) { onNewVersionAvailable(event); });
    // qGuiApp is null when no QGuiApplication exists, and then life-cycle changes are not
    // followed.
    if (qGuiApp)
        connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
            runCatching([&] { onApplicationStateChanged(state); }, lcUi());
        });
    connect(App().appSettings.get(), &AppSettings::isShowVpnStatsChanged, this,
            &MainScreenState::trafficShownChanged);
    // The tray and the command line choose regions too.
    connect(App().appSettings.get(), &AppSettings::selectedNodeChanged, this, &MainScreenState::nodeChanged);
    if (const Reconnector *reconnector = App().reconnector.get())
        connect(reconnector, &Reconnector::reconnectingChanged, this, &MainScreenState::reconnectingChanged);
    if (const TrafficMeter *meter = App().trafficMeter.get())
        connect(meter, &TrafficMeter::readingChanged, this, &MainScreenState::liveTrafficChanged);
    // connectionStateText depends on the shown state, on reconnection and on the language, so each
    // of their signals is passed on as its change.
    connect(this, &MainScreenState::connectionChanged, this, &MainScreenState::connectionStateTextChanged);
    connect(this, &MainScreenState::reconnectingChanged, this, &MainScreenState::connectionStateTextChanged);
    connect(this, &BaseState::textsChanged, this, &MainScreenState::connectionStateTextChanged);
    // The footer is read once here and again on each account update shown.
    readFooter();
}

// The subscriptions end with their members; the route observer and the life-cycle connection with the
// base and QObject.
MainScreenState::~MainScreenState() = default;

QString MainScreenState::formatDuration(qint64 seconds) {
    if (seconds == 0) return QStringLiteral("00:00:00");
    // For 3725 seconds: 3725 / 3600 = 1, 3725 / 60 % 60 = 2 and 3725 % 60 = 5, giving 01:02:05.
    return StringHelper::twoDigits(seconds / 3600) + ":" + StringHelper::twoDigits(seconds / 60 % 60) + ":" +
           StringHelper::twoDigits(seconds % 60);
}

QString MainScreenState::formatTraffic(qint64 bytes) {
    constexpr quint64 tenthOfMegabyte = 102400;
    // Unsigned: the magnitude of the smallest qint64 and the rounding of the largest both fit.
    const quint64 magnitude = bytes < 0 ? 0 - quint64(bytes) : quint64(bytes);
    // For 153600 bytes: 153600 / 102400 = 1 remainder 51200, which is at least half, so tenths is
    // 2 and the text is 0.2 MB.
    const quint64 tenths =
        magnitude / tenthOfMegabyte +
        (magnitude % tenthOfMegabyte >= tenthOfMegabyte / 2 ? 1 : 0); // halves away from zero
    // A negative value that rounds to zero tenths gets no minus sign, so -51199 reads 0.0 MB, not
    // -0.0 MB.
    const QString sign = bytes < 0 && tenths > 0 ? QStringLiteral("-") : QString();
    return sign + QString::number(tenths / 10) + "." + QString::number(tenths % 10) + " MB";
}

QCoro::Task<> MainScreenState::connectButtonClicked() {
    // A press while an earlier one still runs is ignored. busy also switches the button to its
    // Busy look.
    if (m_busy) co_return;
    setBusy(true);
    try {
        co_await whileShown(connectOrDisconnect());
    } catch (const std::exception &error) {
        reportUnexpected(error, "The connect button failed");
    }
    // Reached however connectOrDisconnect ended, including after a reported exception, so busy
    // never stays set.
    setBusy(false);
}

QCoro::Task<> MainScreenState::connectOrDisconnect() {
    AppImpl &app = App();
    ConnectionCommands &commands = *app.connectionCommands;
    // When the tunnel is up or coming up, the stop is sent without waiting and the press ends at
    // once.
    if (isUpOrComingUp(app.vpnService->state())) {
        runDetached(commands.stop(CommandOrigin::Window), lcUi());
        co_return;
    }
    // An expired trial or PRO account goes to the purchase screen instead of connecting.
    if (app.isExpiredFreeTrial() || app.isExpiredProAccount()) {
        navigateToPurchaseScreen();
        co_return;
    }
    // Without a node, the user is asked to pick one first. Cancelling leaves none, and the check
    // below ends the press.
    if (!app.hasSelectedNode()) co_await whileShown(selectNode());
    // A PRO node is of no use to an expired PRO account: forget it for now (the stored choice stays).
    if (app.isExpiredProAccount() && app.selectedNode && app.selectedNode->type == VpnNodeType::PRO) {
        // Only the choice in memory is dropped. nodeChanged shows the region as empty while the
        // node list is open.
        app.selectedNode.reset();
        emit nodeChanged();
        co_await whileShown(selectNode());
    }
    if (!app.hasSelectedNode()) co_return;

    // The state is read again because the node list may have stayed open while the tunnel changed.
    // The stop cases are reached only through such a change, and Disconnecting does nothing.
    switch (app.vpnService->state()) {
    case VpnState::Disconnected:
    case VpnState::Error:
        co_await whileShown(commands.start(CommandOrigin::Window));
        break;
    case VpnState::Connecting:
    case VpnState::Connected:
    case VpnState::Reconnecting:
        co_await whileShown(commands.stop(CommandOrigin::Window));
        break;
    case VpnState::Disconnecting:
        break;
    }
}

QCoro::Task<> MainScreenState::selectNode() {
    NodeListArguments arguments;
    if (App().selectedNode) arguments.selectedNodeIdName = App().selectedNode->idname;
    const QVariant result =
        co_await whileShown(navigator().pushNamed(QStringLiteral("/nodes"), QVariant::fromValue(arguments)));
    // A result that is not a VpnNode means the list closed without a choice. busy is cleared here
    // as well as by the connect press.
    if (!result.canConvert<VpnNode>()) {
        setBusy(false);
        co_return;
    }
    // The choice is stored through App before nodeChanged, so the node properties read back the
    // new node.
    App().selectNode(result.value<VpnNode>());
    emit nodeChanged();
}

bool MainScreenState::checkIfNeedToShowAd() {
    bool due = false;
    try {
        due = App().shouldShowSplashScreenAd();
    } catch (const std::exception &error) {
        // A stored advertisement that no longer reads is not shown; the next account refresh replaces it.
        reportUnexpected(error, "The stored advertisement could not be read");
    }
    if (!due) return false;
    // Advertisement routes already on top are popped first, as long as the navigator can pop, so a
    // new advertisement does not sit on an older one.
    while (navigator().currentRouteName() == adRoute && navigator().canPop())
        navigator().pop();
    runDetached(showAdRoute(), lcUi());
    // True tells the caller to skip the push permission request this time.
    return true;
}

void MainScreenState::checkIfNeedToStopConnect() {
    // The stop runs detached; the screen does not wait for the tunnel to come down.
    if (App().isExpiredFreeTrial() || App().isExpiredProAccount())
        runDetached(VpnService::stopConnection(), lcUi());
}

void MainScreenState::onVpnState(VpnState state) {
    // States that arrive while another route covers this one are dropped. The next statistics tick
    // catches up through its own state read.
    if (!isShown()) return;
    setShownState(state);
}

void MainScreenState::onVpnStats(const VpnStats &stats) {
    if (!isShown()) return;
    qint64 seconds = 0;
    if (stats.connectionStartDate)
        // A start date a little ahead of this computer's clock counts as just started.
        seconds = std::max<qint64>(
            0, saturatingSub(clock().now().toMSecsSinceEpoch(), *stats.connectionStartDate) / 1000);
    // Each tick also reads the service's state again, which restores any state change dropped
    // while the screen was covered.
    setShownState(App().vpnService->state());
    QString duration = formatDuration(seconds);
    QString upload = formatTraffic(stats.bytesOut);
    QString download = formatTraffic(stats.bytesIn);
    // Texts that read as before are not laid out again: at rest the tick changes nothing on screen.
    if (std::tie(duration, upload, download) == std::tie(m_durationText, m_uploadText, m_downloadText))
        return;
    // Reached only when at least one of the three texts differs. All three are then stored, and
    // one statsChanged covers them.
    m_durationText = std::move(duration);
    m_uploadText = std::move(upload);
    m_downloadText = std::move(download);
    emit statsChanged();
}

void MainScreenState::connectButtonPressed() {
    runDetached(connectButtonClicked(), lcUi());
}

void MainScreenState::regionButtonPressed() {
    runDetached(selectNode(), lcUi());
}

void MainScreenState::navigateToPurchaseScreen() {
    navigator().push(QStringLiteral("/purchase"));
}

void MainScreenState::openSettings() {
    navigator().push(QStringLiteral("/settings"));
}

void MainScreenState::openAccount() {
    navigator().push(QStringLiteral("/account"));
}

void MainScreenState::openFooterLink() {
    // An empty stored URL makes the footer link do nothing.
    if (!m_footerUrl.isEmpty()) urlOpener().open(QUrl(m_footerUrl));
}

void MainScreenState::showSupportChat() {
    runDetached(App().showSupportChat(), lcUi());
}

void MainScreenState::copyProxyAddress() {
    // Both copy actions build their text from the SOCKS5 port currently in the settings.
    copyProxyText(ProxyText::Address, App().appSettings->getSOCKS5Port());
    copied("ProxyAddressCopiedText");
}

void MainScreenState::copyProxyShellLine() {
    copyProxyText(ProxyText::ShellLine, App().appSettings->getSOCKS5Port());
    copied("ProxyShellLineCopiedText");
}

void MainScreenState::copied(const char *noticeKey) {
    m_copyNotice = loc(noticeKey);
    emit copyNoticeChanged();
    // Each copy bumps m_copies, and the hide task it starts carries that number, so only the
    // latest copy's task clears the notice.
    runDetached(whileShown(hideCopyNotice(++m_copies)), lcUi());
}

QCoro::Task<> MainScreenState::hideCopyNotice(quint64 copy) {
    co_await clock().sleep(timings().copyNoticeDuration);
    // A later copy shows its own notice for its full time.
    if (copy != m_copies) co_return;
    m_copyNotice.clear();
    emit copyNoticeChanged();
}

bool MainScreenState::isReconnecting() const {
    return App().reconnector && App().reconnector->isReconnecting();
}

// In the words of the tray, which tells the same state.
QString MainScreenState::connectionStateText() const {
    // Only the state and the reconnecting flag are set; the rest of TrayInput keeps its defaults.
    TrayInput input;
    input.state = m_shownState;
    input.reconnecting = isReconnecting();
    return trayView(input).stateText;
}

bool MainScreenState::isLiveTrafficShown() const {
    return App().trafficMeter && App().trafficMeter->reading();
}

namespace {

// The live reading's `field` as a text, or empty without a reading.
QString liveReadingText(qint64 TrafficReading::*field) {
    const TrafficMeter *meter = App().trafficMeter.get();
    if (!meter || !meter->reading()) return {};
    // The field is passed as a member pointer, so one helper serves both per-second rates;
    // liveTotalText does the same for the tunnel's totals.
    return TrafficMeter::formatBytes((*meter->reading()).*field);
}

QString liveTotalText(qint64 TunnelTraffic::*field) {
    const TrafficMeter *meter = App().trafficMeter.get();
    if (!meter || !meter->reading()) return {};
    return TrafficMeter::formatBytes(meter->reading()->total.*field);
}

} // namespace

QString MainScreenState::liveDownloadText() const {
    return liveTotalText(&TunnelTraffic::down);
}

QString MainScreenState::liveUploadText() const {
    return liveTotalText(&TunnelTraffic::up);
}

QString MainScreenState::downloadSpeedText() const {
    // Without a reading, the template is filled with an empty text.
    return fillPlaceholders(loc("MainScreenSpeedTemplate"),
                            {liveReadingText(&TrafficReading::downPerSecond)});
}

QString MainScreenState::uploadSpeedText() const {
    return fillPlaceholders(loc("MainScreenSpeedTemplate"), {liveReadingText(&TrafficReading::upPerSecond)});
}

MainScreenState::ConnectButtonLook MainScreenState::connectButtonLook() const {
    // Busy outranks any tunnel state, so the button shows progress for the whole press, including
    // while the node list is open.
    if (m_busy) return ConnectButtonLook::Busy;
    switch (m_shownState) {
    case VpnState::Disconnecting:
        return ConnectButtonLook::Stopping;
    case VpnState::Connected:
    case VpnState::Connecting:
    case VpnState::Reconnecting:
        return ConnectButtonLook::Disconnect;
    // Disconnected and Error both fall through to the Connect look.
    case VpnState::Disconnected:
    case VpnState::Error:
        break;
    }
    return ConnectButtonLook::Connect;
}

bool MainScreenState::isTrafficShown() const {
    // Statistics are shown only on iOS and Android, and there only when the setting asks for them.
    return isIOSOrAndroid() && App().isShowVpnStats();
}

bool MainScreenState::isSupportLinkShown() const {
    return isIOSOrAndroid();
}

bool MainScreenState::isDesktopLayout() const {
    return !isIOSOrAndroid();
}

MainScreenState::TopBadge MainScreenState::topBadge() const {
    const std::optional<Account> &account = App().account;
    // No account, or an account that is not PRO and cannot upgrade, gets no badge.
    if (!account) return TopBadge::NoBadge;
    if (account->type == AccountType::PRO) return TopBadge::ProBadge;
    return account->canUpgradeToPro ? TopBadge::UpgradeButton : TopBadge::NoBadge;
}

MainScreenState::AccountNotice MainScreenState::accountNotice() const {
    // An expired PRO account is checked first, so its notice wins if both expiry checks were true.
    if (App().isExpiredProAccount()) return AccountNotice::ProExpired;
    if (App().isExpiredFreeTrial()) return AccountNotice::TrialExpired;
    return AccountNotice::NoNotice;
}

bool MainScreenState::isPurchaseButtonShown() const {
    return App().account && App().account->canUpgradeToPro;
}

bool MainScreenState::hasNode() const {
    return App().hasSelectedNode();
}

QString MainScreenState::nodeName() const {
    return App().selectedNode ? App().selectedNode->name : QString();
}

QUrl MainScreenState::nodeFlag() const {
    return App().selectedNode ? countryFlagUrl(App().selectedNode->country) : QUrl();
}

void MainScreenState::afterFirstFrame() {
    // The advertisement check runs before the connect at start is launched, and neither waits for
    // the other.
    showAdOrAskForPushPermission();
    runDetached(App().connectAtStart(), lcUi());
}

void MainScreenState::routeUncovered() {
    // On coming back from a covering route, the tunnel is stopped if the account is expired, and
    // the account is then refreshed in the background.
    checkIfNeedToStopConnect();
    runDetached(App().updateAccount(), lcUi());
}

void MainScreenState::setBusy(bool busy) {
    if (m_busy == busy) return;
    m_busy = busy;
    // busy shares connectionChanged with the shown state, because both decide connectButtonLook.
    emit connectionChanged();
}

void MainScreenState::setShownState(VpnState state) {
    if (m_shownState == state) return;
    m_shownState = state;
    emit connectionChanged();
}

void MainScreenState::readFooter() {
    std::optional<MainScreenText> text;
    try {
        text = App().appSettings->getMainScreenText();
    } catch (const std::exception &error) {
        // A stored text that no longer reads shows no footer text; the next account refresh replaces it.
        qCWarning(lcUi).noquote() << "The main screen text could not be read:" << error.what();
    }
    // A missing text or URL reads as empty instead of keeping the previous footer.
    m_footerText = text ? text->text.value_or(QString()) : QString();
    m_footerUrl = text ? text->url.value_or(QString()) : QString();
}

void MainScreenState::onAccountUpdated(const AccountUpdatedEvent &) {
    if (!isShown()) return;
    checkIfNeedToStopConnect();
    readFooter();
    // The stop check and the footer read are done before accountChanged is emitted.
    emit accountChanged();
}

void MainScreenState::onNewVersionAvailable(const NewVersionAvailableEvent &event) {
    // An event without update data, or one that arrives while the screen is covered, shows no
    // dialog.
    if (!isShown() || !event.updateData) return;
    const AppUpdateData &offer = *event.updateData;
    qCWarning(lcUi).noquote() << "New version available for builds before " +
                                     (offer.forBuildsLowerThen ? QString::number(*offer.forBuildsLowerThen)
                                                               : QStringLiteral("null"));
    runDetached(showUpdateDialog(offer), lcUi());
}

void MainScreenState::onApplicationStateChanged(Qt::ApplicationState state) {
    // Only a change into the active state from another state counts as a return, so a repeated
    // Active notification does not refresh again.
    const bool returned = state == Qt::ApplicationActive && m_applicationState != Qt::ApplicationActive;
    m_applicationState = state;
    // The new state is stored even while the screen is covered, so a later return is measured from
    // the real previous state.
    if (!returned || !isShown()) return;
    runDetached(App().updateAccount(), lcUi());
    showAdOrAskForPushPermission();
}

void MainScreenState::showAdOrAskForPushPermission() {
    // Each call does at most one of the two: a shown advertisement skips the permission request
    // this time.
    if (!checkIfNeedToShowAd()) runDetached(askForPushPermission(), lcUi());
}

} // namespace ostrel
