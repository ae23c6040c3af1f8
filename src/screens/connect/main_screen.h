#pragma once
// The screen a signed-in user sees: one large button connects and disconnects, the chosen region is
// shown and can be changed, and while connected the elapsed time (and on phones the traffic) is shown.
// It leads to the settings, purchase and account screens, shows the service's footer text, runs the
// advertisement check and asks for push permission.
//
// The state reads what it shows from the facade and signals per group of properties, so that the
// once-a-second statistics tick redraws only the time and traffic: connectionChanged (the button, the
// busy flag, whether statistics show), statsChanged (time and traffic texts), accountChanged (badge,
// notice, purchase button, footer; the footer is read here and not on every tick), nodeChanged (the
// region button) and trafficShownChanged (the statistics setting). MainScreen.qml binds to it.

#include "common/base_state.h"
#include "service/vpn_state.h"
#include "service/vpn_stats.h"
#include "utils/subscription.h"

#include <QCoroTask>
#include <QUrl>

namespace ostrel {

struct AccountUpdatedEvent;
struct NewVersionAvailableEvent;

class MainScreenState : public ostrel::BaseState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ConnectButtonLook connectButtonLook READ connectButtonLook NOTIFY connectionChanged)
    Q_PROPERTY(bool busy READ isBusy NOTIFY connectionChanged)
    Q_PROPERTY(bool statsShown READ isStatsShown NOTIFY connectionChanged)
    Q_PROPERTY(bool trafficShown READ isTrafficShown NOTIFY trafficShownChanged)
    Q_PROPERTY(bool supportLinkShown READ isSupportLinkShown CONSTANT)
    Q_PROPERTY(bool desktop READ isDesktopLayout CONSTANT)
    Q_PROPERTY(QString durationText READ durationText NOTIFY statsChanged)
    Q_PROPERTY(QString downloadText READ downloadText NOTIFY statsChanged)
    Q_PROPERTY(QString uploadText READ uploadText NOTIFY statsChanged)
    Q_PROPERTY(TopBadge topBadge READ topBadge NOTIFY accountChanged)
    Q_PROPERTY(AccountNotice accountNotice READ accountNotice NOTIFY accountChanged)
    Q_PROPERTY(bool purchaseButtonShown READ isPurchaseButtonShown NOTIFY accountChanged)
    Q_PROPERTY(QString footerText READ footerText NOTIFY accountChanged)
    Q_PROPERTY(QString footerUrl READ footerUrl NOTIFY accountChanged)
    Q_PROPERTY(bool hasNode READ hasNode NOTIFY nodeChanged)
    Q_PROPERTY(QString nodeName READ nodeName NOTIFY nodeChanged)
    Q_PROPERTY(QUrl nodeFlag READ nodeFlag NOTIFY nodeChanged)
    // Desktop: a dropped tunnel is being started again.
    Q_PROPERTY(bool reconnecting READ isReconnecting NOTIFY reconnectingChanged)
    // Desktop: the live traffic while it is read (totals, and speeds as "1.20 MB/s").
    Q_PROPERTY(bool liveTrafficShown READ isLiveTrafficShown NOTIFY liveTrafficChanged)
    Q_PROPERTY(QString liveDownloadText READ liveDownloadText NOTIFY liveTrafficChanged)
    Q_PROPERTY(QString liveUploadText READ liveUploadText NOTIFY liveTrafficChanged)
    Q_PROPERTY(QString downloadSpeedText READ downloadSpeedText NOTIFY liveTrafficChanged)
    Q_PROPERTY(QString uploadSpeedText READ uploadSpeedText NOTIFY liveTrafficChanged)
    // The short notice after a copy of the proxy address, or empty.
    Q_PROPERTY(QString copyNotice READ copyNotice NOTIFY copyNoticeChanged)
    // The connection state in words ("Connected"), for screen readers: the page announces each change.
    Q_PROPERTY(QString connectionStateText READ connectionStateText NOTIFY connectionStateTextChanged)

public:
    // What the connect button shows.
    enum class ConnectButtonLook {
        Busy,       // a click is being handled: progress indicator, no reaction
        Stopping,   // the tunnel is going down: progress indicator, yet a press runs the flow
        Disconnect, // "DISCONNECT VPN"
        Connect,    // "CONNECT VPN"
    };
    Q_ENUM(ConnectButtonLook)
    // The top right corner: the PRO badge, the upgrade button or nothing.
    enum class TopBadge { NoBadge, ProBadge, UpgradeButton };
    Q_ENUM(TopBadge)
    // The red line under the connect button.
    enum class AccountNotice { NoNotice, ProExpired, TrialExpired };
    Q_ENUM(AccountNotice)

    explicit MainScreenState(QObject *parent = nullptr);
    ~MainScreenState() override;

    // "00:00:00"; hours have no upper bound ("100:00:00").
    static QString formatDuration(qint64 seconds);
    // Tenths of a megabyte of 1,024,000 bytes, halves rounded away from zero: "0.0 MB", "12.5 MB".
    static QString formatTraffic(qint64 bytes);

    // The connect button's press. Overlapping presses are ignored while the busy flag is set.
    QCoro::Task<> connectButtonClicked();
    // Opens the node list and keeps the node chosen there; clears the busy flag when none was chosen.
    QCoro::Task<> selectNode();
    // Shows the advertisement when the facade's rule says so; true when it did.
    bool checkIfNeedToShowAd();
    // Stops the tunnel of an account whose free trial or PRO period has ended.
    void checkIfNeedToStopConnect();
    void onVpnState(VpnState state);
    void onVpnStats(const VpnStats &stats);

    // For QML: these start the work and do not wait for it.
    Q_INVOKABLE void connectButtonPressed();
    Q_INVOKABLE void regionButtonPressed();
    Q_INVOKABLE void navigateToPurchaseScreen();
    Q_INVOKABLE void openSettings();
    Q_INVOKABLE void openAccount();
    Q_INVOKABLE void openFooterLink();
    Q_INVOKABLE void showSupportChat();
    // Desktop: the SOCKS5 proxy's address, or a shell line setting it, to the clipboard, with a notice.
    Q_INVOKABLE void copyProxyAddress();
    Q_INVOKABLE void copyProxyShellLine();

    VpnState shownState() const { return m_shownState; }
    ConnectButtonLook connectButtonLook() const;
    bool isBusy() const { return m_busy; }
    bool isStatsShown() const { return m_shownState == VpnState::Connected; }
    bool isTrafficShown() const;
    bool isSupportLinkShown() const;
    bool isDesktopLayout() const;
    QString durationText() const { return m_durationText; }
    QString downloadText() const { return m_downloadText; }
    QString uploadText() const { return m_uploadText; }
    TopBadge topBadge() const;
    AccountNotice accountNotice() const;
    bool isPurchaseButtonShown() const;
    QString footerText() const { return m_footerText; }
    QString footerUrl() const { return m_footerUrl; }
    bool hasNode() const;
    QString nodeName() const;
    QUrl nodeFlag() const;
    bool isReconnecting() const;
    bool isLiveTrafficShown() const;
    QString liveDownloadText() const;
    QString liveUploadText() const;
    QString downloadSpeedText() const;
    QString uploadSpeedText() const;
    QString copyNotice() const { return m_copyNotice; }
    QString connectionStateText() const;

signals:
    void connectionChanged();
    void statsChanged();
    void accountChanged();
    void nodeChanged();
    void trafficShownChanged();
    void reconnectingChanged();
    void liveTrafficChanged();
    void copyNoticeChanged();
    void connectionStateTextChanged();

protected:
    void afterFirstFrame() override;
    void routeUncovered() override;

private:
    QCoro::Task<> connectOrDisconnect();
    void setBusy(bool busy);
    void setShownState(VpnState state);
    void readFooter();
    void onAccountUpdated(const AccountUpdatedEvent &event);
    void onNewVersionAvailable(const NewVersionAvailableEvent &event);
    void onApplicationStateChanged(Qt::ApplicationState state);
    void showAdOrAskForPushPermission();
    void copied(const char *noticeKey);
    QCoro::Task<> hideCopyNotice(quint64 copy);

    VpnState m_shownState;
    bool m_busy = false;
    QString m_durationText = QStringLiteral("00:00:00");
    QString m_downloadText = QStringLiteral("0.0 MB");
    QString m_uploadText = QStringLiteral("0.0 MB");
    QString m_footerText;
    QString m_footerUrl;
    QString m_copyNotice;
    quint64 m_copies = 0; // the latest copy's number: its notice is the one shown
    Qt::ApplicationState m_applicationState;
    Subscription m_states;
    Subscription m_stats;
    Subscription m_accountUpdates;
    Subscription m_newVersions;
};

} // namespace ostrel
