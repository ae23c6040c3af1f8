#pragma once
// The one place that starts and stops the tunnel and reports on it. On desktop systems it drives the
// background service (DesktopApiService) and polls it every second; on phones it drives the VPN extension
// over the "vpn_channel" method channel and hears from it on the "vpn_state", "vpn_stats" and "app_list"
// event channels. Each stream sends its current value to a first listener, later values to all.
//
//     VpnService vpn;                      // the facade holds the one instance
//     co_await vpn.initialize();
//     _states = vpn.stateStream().listen(this, [this](const VpnState &state) { ... });
//     runDetached(VpnService::startConnection(request), lcVpn());

#include "api/models/account.h"
#include "api/models/vpn_node.h"
#include "platform/channel_errors.h"
#include "service/app_info.h"
#include "service/dns_mode.h"
#include "service/vpn_state.h"
#include "service/vpn_stats.h"
#include "utils/broadcast_stream.h"
#include "utils/subscription.h"

#include <QCoroTask>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <optional>
#include <vector>

namespace ostrel {

// Everything a start needs. The desktop path uses the node, the account, the proxy token and the routing
// flag; the DNS settings and the application lists only reach the phone's VPN extension.
struct ConnectionRequest {
    VpnNode node;
    Account account;
    QString proxyToken;
    bool useSmartRouting = true;
    DNSMode dnsMode = DNSMode::TCP_Fallback;
    QString primaryDNS;
    bool isPrimaryDNSOverVPN = false;
    QString secondaryDNS;
    bool isSecondaryDNSOverVPN = false;
    QStringList allowedApps;    // package names
    QStringList disallowedApps; // package names
};

class VpnService : public QObject {
    Q_OBJECT
public:
    // On phones starts listening to the state and statistics events (and on Android to the app list).
    VpnService();
    ~VpnService() override;

    // Reads the first statistics and state and publishes them; then starts the desktop monitor, or on phones
    // the statistics poll when the tunnel is already up. Channel errors reach the caller.
    QCoro::Task<> initialize();

    VpnState state() const { return m_state; }
    const VpnStats &stats() const { return m_stats; }
    const QList<AppInfo> &appList() const { return m_appList; }
    BroadcastStream<VpnState> &stateStream() { return m_stateStream; }
    BroadcastStream<VpnStats> &statsStream() { return m_statsStream; }
    BroadcastStream<QList<AppInfo>> &appListStream() { return m_appListStream; }
    // On desktop systems, each time the monitor asks the background service for its state (once a second):
    // what else is asked every second goes out with it, one wake-up of the client and the service for both.
    BroadcastStream<QDateTime> &monitorTickStream() { return m_monitorTickStream; }

    // Starts the tunnel; the outcome shows on the state stream. On desktop systems it makes sure the
    // background service runs (offering to install it, on Linux starting it, and its DNSCrypt component),
    // then always sends the start command. On phones channel errors reach the caller.
    static QCoro::Task<> startConnection(ConnectionRequest request);
    // Never fails: errors are reported and logged.
    static QCoro::Task<> stopConnection();
    static QCoro::Task<VpnState> getConnectionState();
    static QCoro::Task<VpnStats> getConnectionStats();
    // Whether a tunnel the state calls down is in fact still up. On desktop systems the service is asked
    // with a command's patience: while it carries a heavy transfer it may miss a monitor tick's time-out,
    // and that silence is no drop. On phones the extension's own state is the answer: false.
    static QCoro::Task<bool> isTunnelStillUp();
    // The list arrives on appListStream.
    static QCoro::Task<> queryInstalledApps();
    // Tells the phone's extension that the user signed out. Never fails.
    static QCoro::Task<> logout();
    static QCoro::Task<> showSupportChat(QString email);
    static QCoro::Task<> showAlipayInApp(QString orderInfo);
    static QCoro::Task<> showUnionPayInApp(QString orderInfo);

    // True when the user chose to install.
    static QCoro::Task<bool> showInstallServiceDialog();
    static QCoro::Task<bool> showReinstallDNSCryptDialog();
    // Complete when the user closed them.
    static QCoro::Task<> showSuccessfullyInstalledServiceDialog();
    static QCoro::Task<> showFailedToInstallServiceDialog();
    static QCoro::Task<> showSuccessfullyReinstalledDNSCryptDialog();
    static QCoro::Task<> showFailedToReinstallDNSCryptDialog();

private:
    void publishState(VpnState state);
    void publishStats(const VpnStats &stats);
    using EventHandler = void (VpnService::*)(const QVariant &event);
    using ErrorHandler = void (VpnService::*)(const PlatformException &error);
    void listenTo(const QString &channel, EventHandler onEvent, ErrorHandler onError);
    void onStateEvent(const QVariant &event);
    void onStateError(const PlatformException &error);
    void onStatsEvent(const QVariant &event);
    void onAppListEvent(const QVariant &event);
    void onAppListError(const PlatformException &error);
    void applyStatsRule(VpnState state);

    static QCoro::Task<> runDesktopMonitor(QPointer<VpnService> self);
    static QCoro::Task<> pollDesktopService(QPointer<VpnService> self);
    static QCoro::Task<> runPhoneStatsPoll(QPointer<VpnService> self, quint64 poll);
    static QCoro::Task<> pollPhoneStats(QPointer<VpnService> self);

    VpnState m_state = VpnState::Disconnected;
    VpnStats m_stats;
    QList<AppInfo> m_appList;
    std::optional<quint64> m_phoneStatsPoll; // the running poll, if any
    quint64 m_pollsStarted = 0;
    BroadcastStream<VpnState> m_stateStream;
    BroadcastStream<VpnStats> m_statsStream;
    BroadcastStream<QList<AppInfo>> m_appListStream;
    BroadcastStream<QDateTime> m_monitorTickStream;
    std::vector<Subscription> m_channelSubscriptions;
};

} // namespace ostrel
