/*
 * Implements VpnService, which picks its back end at run time. On desktop systems it calls the
 * background service's API. On phones it uses the extension's method channel, and event channels
 * feed state, stats and the app list back. Each reading is stored in a member and then broadcast
 * on its stream. initialize seeds state and stats and starts the periodic work: either a desktop
 * loop that polls and ticks each period, or a phone stats poll tied to the Connected state.
 */
#include "service/vpn_service.h"

#include "api/desktop_api_service.h"
#include "app/configuration.h"
#include "platform/channel_map.h"
#include "platform/clock.h"
#include "platform/crash_reporter.h"
#include "platform/event_channel.h"
#include "platform/logging.h"
#include "platform/method_channel.h"
#include "platform/platform.h"
#include "platform/service_starter.h"
#include "platform/timings.h"
#include "ui/dialogs.h"
#include "utils/detached_task.h"

#include <algorithm>

namespace ostrel {

namespace {

// Thirty days in seconds: 30 × 86,400 = 2,592,000, added to the current time when the account has
// no end date.
constexpr qint64 periodWithoutDateSeconds = 30 * 24 * 60 * 60;

MethodChannel vpnChannel() {
    return MethodChannel(QStringLiteral("vpn_channel"));
}

QCoro::Task<QVariant> callVpnChannel(QString method, QVariant arguments = QVariantMap()) {
    co_return co_await vpnChannel().invokeMethod(std::move(method), std::move(arguments));
}

// Seconds since the epoch at which the account's paid or trial period ends; 30 days from now without one.
qint64 expireDateSeconds(const Account &account) {
    // Only PRO accounts use the paid end date; every other type uses the trial end date.
    const std::optional<QDateTime> end =
        account.type == AccountType::PRO ? account.expirationDate : account.trialExpirationDate;
    // Integer division drops the milliseconds, so 5,999 ms becomes 5 s.
    if (!end) return clock().now().toMSecsSinceEpoch() / 1000 + periodWithoutDateSeconds;
    return end->toMSecsSinceEpoch() / 1000;
}

QString channelName(DNSMode mode) {
    // Keeps what follows the first dot of the mode's text, so "Type.Name" gives "Name"; text
    // without a dot gives an empty string.
    return toText(mode).section(u'.', 1);
}

// Each two-way choice is coded as a single test. Any node type other than PRO is sent as "free",
// any transport other than WS as "wss", and any account type other than FREE as "pro". The
// protocol is always "socks5".
ChannelMap startArguments(const ConnectionRequest &request) {
    const VpnNode &node = request.node;
    ChannelMap map;
    map.insert(QStringLiteral("nodeIDName"), node.idname);
    map.insert(QStringLiteral("nodeName"), node.name);
    map.insert(QStringLiteral("nodeType"),
               node.type == VpnNodeType::PRO ? QStringLiteral("pro") : QStringLiteral("free"));
    map.insert(QStringLiteral("nodeTransport"),
               node.transport == VpnNodeTransport::WS ? QStringLiteral("ws") : QStringLiteral("wss"));
    map.insert(QStringLiteral("nodeProtocol"), QStringLiteral("socks5"));
    map.insert(QStringLiteral("nodeHost"), node.host);
    map.insert(QStringLiteral("nodePort"), node.port);
    map.insert(QStringLiteral("nodePath"), node.path);
    map.insert(QStringLiteral("accountID"), request.account.uid);
    map.insert(QStringLiteral("accountType"),
               request.account.type == AccountType::FREE ? QStringLiteral("free") : QStringLiteral("pro"));
    map.insert(QStringLiteral("proxyToken"), request.proxyToken);
    map.insert(QStringLiteral("useSmartRouting"), request.useSmartRouting);
    map.insert(QStringLiteral("dnsMode"), channelName(request.dnsMode));
    map.insert(QStringLiteral("primaryDNS"), request.primaryDNS);
    map.insert(QStringLiteral("isPrimaryDNSOverVPN"), request.isPrimaryDNSOverVPN);
    map.insert(QStringLiteral("secondaryDNS"), request.secondaryDNS);
    map.insert(QStringLiteral("isSecondaryDNSOverVPN"), request.isSecondaryDNSOverVPN);
    map.insert(QStringLiteral("expireDate"), expireDateSeconds(request.account));
    // Names are joined with bare commas; an empty list gives an empty string.
    map.insert(QStringLiteral("allowApps"), request.allowedApps.join(u','));
    map.insert(QStringLiteral("disallowApps"), request.disallowedApps.join(u','));
    return map;
}

// gcc 12 mishandles co_await inside conditions and on temporaries: every wait below stores its result first.

// True when the service runs in the end: after an install the system needs a moment before it answers.
QCoro::Task<bool> installService() {
    const QString prompt = qtTrId("InstallServicePermissionsDialogHeaderTitle");
    // A false result skips the settle wait and discovery, so running stays false and the failure
    // dialog is shown.
    const bool installed = co_await DesktopApiService::reinstallService(prompt);
    bool running = false;
    if (installed) {
        // Discovery is delayed by the configured settle time, because a service that was just
        // installed may not answer yet.
        co_await clock().sleep(timings().serviceInstallSettle);
        running = co_await DesktopApiService::discoverService();
    }
    // Either dialog is awaited, so the connection flow in startOnDesktop resumes only after the
    // user closes it.
    if (running)
        co_await VpnService::showSuccessfullyInstalledServiceDialog();
    else
        co_await VpnService::showFailedToInstallServiceDialog();
    co_return running;
}

// Linux: the service comes with the client's package and needs no rights, so the client starts it
// without asking, and then says what happened (naming a missing proxy engine). The notice does not hold
// the start up: a reconnection after the service ended goes on with nobody at the window.
QCoro::Task<bool> startLinuxService() {
    const ServiceStart outcome = co_await serviceStarter().start();
    bool running = false;
    if (outcome == ServiceStart::Started) {
        co_await clock().sleep(timings().serviceInstallSettle);
        running = co_await DesktopApiService::discoverService();
    }
    // A start reported as Started that discovery then cannot find shows the start-failed text, not
    // the engine-missing one.
    if (running)
        runDetached(showSuccessDialog(qtTrId("DesktopServiceStartedDialogText")), lcVpn());
    else if (outcome == ServiceStart::EngineMissing)
        runDetached(showErrorDialog(qtTrId("DesktopServiceEngineMissingDialogText")), lcVpn());
    else
        runDetached(showErrorDialog(qtTrId("DesktopServiceStartFailedDialogText")), lcVpn());
    co_return running;
}

QCoro::Task<> ensureDNSCryptRuns() {
    const bool dnsCryptRuns = co_await DesktopApiService::isDNSCryptRunning();
    // The start goes ahead whatever happens here: a declined offer or a failed reinstall only
    // changes which dialog is shown.
    if (dnsCryptRuns) co_return;
    const bool reinstall = co_await VpnService::showReinstallDNSCryptDialog();
    if (!reinstall) co_return;
    const bool reinstalled = co_await DesktopApiService::reinstallDNSCrypt();
    if (reinstalled)
        co_await VpnService::showSuccessfullyReinstalledDNSCryptDialog();
    else
        co_await VpnService::showFailedToReinstallDNSCryptDialog();
}

// The start command goes out whether or not the service was found: the user may have chosen to go on.
QCoro::Task<> startOnDesktop(ConnectionRequest request) {
    const QString baseUrl = DesktopApiService::apiBaseUrl();
    // The known base URL is tried first; discovery runs only when that gives no answer.
    bool running = co_await DesktopApiService::isServiceRunning(baseUrl);
    if (!running) running = co_await DesktopApiService::discoverService();
    // Linux asks nothing. Other systems ask the user, and a refusal leaves running false.
    if (!running && platform() == Platform::Linux) {
        running = co_await startLinuxService();
    } else if (!running) {
        const bool install = co_await VpnService::showInstallServiceDialog();
        if (install) running = co_await installService();
    }
    // The component check is skipped when no service answered.
    if (running) co_await ensureDNSCryptRuns();
    // Errors from this call are not caught here and reach the caller.
    co_await DesktopApiService::startConnection(request.node, request.account, request.proxyToken,
                                                request.useSmartRouting);
}

// Sends the exception to the crash reporter and logs it with the operation's name, so the caller
// can return normally.
void reportSwallowed(const char *operation, const std::exception &error) {
    crashReporter().captureException(error);
    qCWarning(lcVpn).noquote() << operation << "failed:" << error.what();
}

} // namespace

VpnService::VpnService() {
    // Each replay lambda reads the member when the first listener arrives, so that listener gets
    // the value current at that moment.
    m_stateStream.replayToFirstListener([this] { return m_state; });
    m_statsStream.replayToFirstListener([this] { return m_stats; });
    m_appListStream.replayToFirstListener([this] { return m_appList; });
    // Desktop systems register no event channels; their state and stats come from the monitor
    // started by initialize.
    if (!isPhone()) return;
    listenTo(QStringLiteral("vpn_state"), &VpnService::onStateEvent, &VpnService::onStateError);
    // The stats channel gets no error handler, so listenTo leaves the handler empty.
    listenTo(QStringLiteral("vpn_stats"), &VpnService::onStatsEvent, nullptr);
    if (platform() == Platform::Android)
        listenTo(QStringLiteral("app_list"), &VpnService::onAppListEvent, &VpnService::onAppListError);
}

VpnService::~VpnService() = default;

QCoro::Task<> VpnService::initialize() {
    QPointer self(this);
    // Stats are read before state, and the object may be destroyed during either wait, so the
    // QPointer is checked after each.
    const VpnStats stats = co_await getConnectionStats();
    if (!self) co_return;
    publishStats(stats);
    const VpnState state = co_await getConnectionState();
    if (!self) co_return;
    publishState(state);
    // The monitor holds only the QPointer and stops once the service is gone. On phones, the stats
    // poll starts only if the state just read is Connected.
    if (isDesktop())
        runDetached(runDesktopMonitor(self), lcVpn());
    else
        applyStatsRule(m_state);
}

QCoro::Task<> VpnService::startConnection(ConnectionRequest request) {
    if (isDesktop()) {
        co_await startOnDesktop(std::move(request));
        co_return;
    }
    // Errors from the channel call propagate to the caller.
    const QVariant arguments = QVariant::fromValue(startArguments(request));
    co_await callVpnChannel(QStringLiteral("startConnection"), arguments);
}

QCoro::Task<> VpnService::stopConnection() {
    try {
        // Only std::exception and its subclasses are caught; both paths share the handler.
        if (isDesktop())
            co_await DesktopApiService::stopConnection();
        else
            co_await callVpnChannel(QStringLiteral("stopConnection"));
    } catch (const std::exception &error) {
        reportSwallowed("Stopping the connection", error);
    }
}

QCoro::Task<VpnState> VpnService::getConnectionState() {
    if (isDesktop()) co_return co_await DesktopApiService::getConnectionState();
    const QVariant reply = co_await callVpnChannel(QStringLiteral("getConnectionState"), QVariant());
    // A reply text that matches no state reads as Disconnected.
    co_return vpnStateFromChannelName(reply.toString());
}

QCoro::Task<VpnStats> VpnService::getConnectionStats() {
    if (isDesktop()) co_return co_await DesktopApiService::getConnectionStats();
    const QVariant reply = co_await callVpnChannel(QStringLiteral("getConnectionStats"), QVariant());
    // fromJsonText throws on text that is not JSON, and the exception reaches the caller.
    co_return VpnStats::fromJsonText(reply.toString());
}

QCoro::Task<bool> VpnService::isTunnelStillUp() {
    if (!isDesktop()) co_return false;
    // The command time-out is used, not the monitor's; a start date of any value counts as up.
    const auto started = co_await DesktopApiService::proxyStartDate(timings().serviceCommandTimeout);
    co_return started.has_value();
}

QCoro::Task<> VpnService::queryInstalledApps() {
    co_await callVpnChannel(QStringLiteral("queryInstalledApps"));
}

QCoro::Task<> VpnService::logout() {
    // Neither macOS nor this desktop has an extension to tell.
    const Platform current = platform();
    if (current == Platform::MacOS || current == Platform::Linux) co_return;
    try {
        co_await callVpnChannel(QStringLiteral("logout"));
    } catch (const std::exception &error) {
        reportSwallowed("Logging out of the VPN extension", error);
    }
}

QCoro::Task<> VpnService::showSupportChat(QString email) {
    // The license comes from the app configuration and is sent as "licenseID" together with
    // "email".
    QVariantMap arguments{{QStringLiteral("licenseID"), configuration().chatLicense},
                          {QStringLiteral("email"), email}};
    co_await callVpnChannel(QStringLiteral("showSupportChat"), arguments);
}

QCoro::Task<> VpnService::showAlipayInApp(QString orderInfo) {
    QVariantMap arguments{{QStringLiteral("orderInfo"), orderInfo}};
    co_await callVpnChannel(QStringLiteral("showAlipayInApp"), arguments);
}

QCoro::Task<> VpnService::showUnionPayInApp(QString orderInfo) {
    QVariantMap arguments{{QStringLiteral("orderInfo"), orderInfo}};
    co_await callVpnChannel(QStringLiteral("showUnionPayInApp"), arguments);
}

QCoro::Task<bool> VpnService::showInstallServiceDialog() {
    co_return co_await showChoiceDialog(qtTrId("CommonErrorDialogHeaderTitle"),
                                        qtTrId("InstallServiceNotInstalledDialogText"),
                                        qtTrId("InstallServiceNotInstalledDialogInstallServiceButtonText"),
                                        qtTrId("InstallServiceNotInstalledDialogContinueButtonText"));
}

QCoro::Task<bool> VpnService::showReinstallDNSCryptDialog() {
    co_return co_await showChoiceDialog(qtTrId("CommonErrorDialogHeaderTitle"),
                                        qtTrId("DNSCryptServiceNotInstalledDialogText"),
                                        qtTrId("DNSCryptServiceNotInstalledDialogInstallServiceButtonText"),
                                        qtTrId("DNSCryptServiceNotInstalledDialogContinueButtonText"));
}

QCoro::Task<> VpnService::showSuccessfullyInstalledServiceDialog() {
    co_await showSuccessDialog(qtTrId("InstallServiceSuccessfullyInstalledDialogText"));
}

QCoro::Task<> VpnService::showFailedToInstallServiceDialog() {
    co_await showErrorDialog(qtTrId("InstallServiceFailedToInstallDialogText"));
}

QCoro::Task<> VpnService::showSuccessfullyReinstalledDNSCryptDialog() {
    co_await showSuccessDialog(qtTrId("DNSCryptServiceSuccessfullyInstalledDialogText"));
}

QCoro::Task<> VpnService::showFailedToReinstallDNSCryptDialog() {
    co_await showErrorDialog(qtTrId("DNSCryptServiceFailedToInstallDialogText"));
}

void VpnService::publishState(VpnState state) {
    // The value is stored before it is broadcast, so a listener that calls state() inside its
    // callback sees it. There is no equality check: a repeated value is sent again.
    m_state = state;
    m_stateStream.add(state);
}

void VpnService::publishStats(const VpnStats &stats) {
    // Same order as publishState; every poll result is broadcast, even when nothing changed.
    m_stats = stats;
    m_statsStream.add(stats);
}

void VpnService::listenTo(const QString &channel, EventHandler onEvent, ErrorHandler onError) {
    EventChannel::ErrorHandler errors;
    // The member-function pointers are wrapped in lambdas that capture this. A null onError leaves
    // the channel's handler empty, and each subscription lives in m_channelSubscriptions as long
    // as the service.
    if (onError) errors = [this, onError](const PlatformException &error) { (this->*onError)(error); };
    m_channelSubscriptions.push_back(EventChannel(channel).listen(
        this, [this, onEvent](const QVariant &event) { (this->*onEvent)(event); }, errors));
}

void VpnService::onStateEvent(const QVariant &event) {
    publishState(vpnStateFromChannelName(event.toString()));
    // The rule uses the stored state, where any unknown name has already become Disconnected.
    applyStatsRule(m_state);
}

// The stored state stays: only the listeners hear of the failure.
void VpnService::onStateError(const PlatformException &) {
    m_stateStream.add(VpnState::Disconnected);
}

void VpnService::onStatsEvent(const QVariant &event) {
    try {
        // Stats that fail to parse are logged and dropped, and the previous stats stay stored.
        publishStats(VpnStats::fromJsonText(event.toString()));
    } catch (const std::exception &error) {
        qCWarning(lcVpn).noquote() << "Ignored statistics that could not be read:" << error.what();
    }
}

void VpnService::onAppListEvent(const QVariant &event) {
    // A null event is ignored and the old list stays. A non-list event converts to an empty list,
    // which is still published.
    if (event.isNull()) return;
    QList<AppInfo> apps;
    for (const QVariant &entry : event.toList())
        apps.append(AppInfo::create(entry.toMap()));
    // By character codes, not by the locale: upper case comes before lower case.
    std::stable_sort(apps.begin(), apps.end(),
                     [](const AppInfo &a, const AppInfo &b) { return a.name < b.name; });
    m_appList = apps;
    m_appListStream.add(apps);
}

void VpnService::onAppListError(const PlatformException &error) {
    qCWarning(lcVpn).noquote() << "The application list failed:" << error.what();
}

void VpnService::applyStatsRule(VpnState state) {
    if (state == VpnState::Connected && !m_phoneStatsPoll) {
        // Every poll gets a fresh id. Connect starts poll 1, disconnect clears it, reconnect
        // starts poll 2, and poll 1's loop then sees 2 ≠ 1 and ends. Connected while a poll is
        // running starts nothing.
        m_phoneStatsPoll = ++m_pollsStarted;
        runDetached(runPhoneStatsPoll(QPointer(this), *m_phoneStatsPoll), lcVpn());
    } else if (state == VpnState::Disconnected) {
        // States other than Connected and Disconnected leave any running poll as it is.
        m_phoneStatsPoll.reset();
    }
}

// Ticks do not wait for their replies: a slow reply may overlap the next tick, as with a periodic timer.
QCoro::Task<> VpnService::runDesktopMonitor(QPointer<VpnService> self) {
    while (self) {
        // The loop sleeps first, so the first poll comes one period after initialize published its
        // own reading.
        co_await clock().sleep(timings().desktopMonitorPeriod);
        if (!self) co_return;
        runDetached(pollDesktopService(self), lcVpn());
        // The tick goes out right after the poll is launched, so requests that tick listeners make
        // leave together with it.
        self->m_monitorTickStream.add(clock().now());
    }
}

QCoro::Task<> VpnService::pollDesktopService(QPointer<VpnService> self) {
    const VpnStats stats = co_await DesktopApiService::getConnectionStats();
    if (!self) co_return;
    // No start date means Disconnected, any start date means Connected; the state is published
    // before the stats.
    self->publishState(stats.connectionStartDate ? VpnState::Connected : VpnState::Disconnected);
    self->publishStats(stats);
}

QCoro::Task<> VpnService::runPhoneStatsPoll(QPointer<VpnService> self, quint64 poll) {
    while (self && self->m_phoneStatsPoll == poll) {
        co_await clock().sleep(timings().phoneStatsPeriod);
        // Checking again after the sleep catches a stop or restart that happened meanwhile; each
        // period launches a read without waiting for the previous one.
        if (!self || self->m_phoneStatsPoll != poll) co_return;
        runDetached(pollPhoneStats(self), lcVpn());
    }
}

QCoro::Task<> VpnService::pollPhoneStats(QPointer<VpnService> self) {
    const VpnStats stats = co_await getConnectionStats();
    // The read needs no instance, but only a service that still exists publishes the result.
    if (self) self->publishStats(stats);
}

} // namespace ostrel
