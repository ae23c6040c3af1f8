#pragma once
// The application facade: the one object that holds the client's state in memory and offers every
// operation the screens need. Screens reach it through App(); it calls the remote API client, the
// connection service and the settings store, keeps what it learns in the store and announces changes on
// its event bus.
//
//     if (co_await App().login(user, password)) navigator.pushNamedAndRemoveAll("/main");

#include "api/models/account.h"
#include "api/models/auth_data.h"
#include "api/models/order.h"
#include "api/models/payment_data.h"
#include "api/models/payment_method.h"
#include "api/models/payment_plan.h"
#include "api/models/payout.h"
#include "api/models/vpn_node.h"
#include "api/response/calculate_balance_method_data.h"
#include "api/response/commission_list.h"
#include "api/response/invitee_list.h"
#include "app/app_settings.h"
#include "app/connection_commands.h"
#include "app/navigator.h"
#include "app/reconnector.h"
#include "app/route_observer.h"
#include "app/theme_choice.h"
#include "i18n/locale.h"
#include "service/dns_mode.h"
#include "service/push_service.h"
#include "service/traffic_meter.h"
#include "service/vpn_service.h"
#include "ui/dialogs.h"
#include "utils/event_bus.h"

#include <QCoroTask>
#include <QObject>
#include <QSettings>
#include <memory>
#include <optional>

namespace ostrel {

// The version and build number of the running program.
struct PackageInfo {
    QString version;
    QString buildNumber;
};

// Where the facade keeps its preferences and tokens; the defaults are the user's preferences file and the
// system keychain, tests pass their own.
struct AppStores {
    std::unique_ptr<QSettings> preferences;
    std::unique_ptr<CredentialStore> credentials;
    static AppStores userStores();
};

class AppImpl final : public QObject, public UpdateOfferActions {
    Q_OBJECT

public:
    AppImpl();
    ~AppImpl() override;

    // Start-up, once, before the first view: package information, the settings store and its migration,
    // the stored locale, tokens, account, node and DNS values, the push bridge, the connection service and
    // the account monitor. Completes with true; a failure outside the guarded reads is raised.
    QCoro::Task<bool> initialize(AppStores stores = AppStores::userStores());

    // --- Sign-in (each completes with true on success)
    QCoro::Task<bool> login(QString username, QString password);
    // Raises what the service or the store raise (the signup screen shows them).
    QCoro::Task<bool> register2(QString email, QString password, QString code);
    // Checks the stored sign-in against the service.
    QCoro::Task<bool> logIntoAccount();
    QCoro::Task<> logout();

    // --- Account refresh and monitor
    QCoro::Task<> updateAccount();
    void startMonitoringAccount();
    void stopMonitoringAccount();
    bool isExpiredProAccount() const;
    bool isExpiredFreeTrial() const;
    bool shouldShowSplashScreenAd() const;

    // --- Update offer (the update dialog's buttons start these without waiting); both complete when stored
    QCoro::Task<> remindAboutUpdateLater(int minutes) override;
    QCoro::Task<> ignoreThisUpdate() override;

    // --- Device
    QCoro::Task<QString> generateOrRecoverDeviceIdentifier();
    QCoro::Task<std::optional<QString>> getDeviceName();

    // --- Application mode, support, locale
    QString getAppMode() const;
    void setAppMode(const QString &mode);
    QCoro::Task<> showSupportChat();
    void changeLocale(const Locale &locale);
    // The stored interface locale as its codes (a language stored alone has no country), or none.
    std::optional<Locale> getSelectedLocale() const;
    // Stores the palette choice and repaints every screen with it at once.
    void changeThemeChoice(ThemeChoice choice);
    void setEffectiveLocaleCode(const QString &code);
    std::optional<QString> getEffectiveLocaleCode() const;

    // --- Connection and preferences
    void disconnect();
    bool isDisconnected() const;
    void selectNode(std::optional<VpnNode> node);
    bool hasSelectedNode() const { return selectedNode.has_value(); }
    QCoro::Task<std::optional<QList<VpnNode>>> updateNodeList();
    void changeDNSMode(DNSMode mode);
    void changePrimaryDNS(const QString &address);
    void changeSecondaryDNS(const QString &address);
    void changeIsPrimaryDNSOverVPN(bool overVpn);
    void changeIsSecondaryDNSOverVPN(bool overVpn);
    // Stores the ports only when the background service took them.
    QCoro::Task<bool> setSOCKSPorts(int socks4Port, int socks5Port);
    // Whether the background service can listen on `port`; none when the service is not answering.
    QCoro::Task<std::optional<bool>> isPortAvailable(int port);
    bool useSmartRouting() const;
    bool isShowVpnStats() const;
    // A fresh proxy token for every connection; it is not kept.
    QCoro::Task<std::optional<QString>> getProxyToken2();
    // Once per run, when the main screen is first up: with the switch on, a start as the Connect button
    // makes it, if nothing stands in the way and the tunnel is down.
    QCoro::Task<> connectAtStart();

    // --- Commerce and affiliate program (raised: errors reach the caller unless noted)
    QCoro::Task<std::optional<PaymentData>> purchase(PaymentPlan plan, PaymentMethod method,
                                                     bool useNativeApp);
    QCoro::Task<std::optional<Order>> getOrder(QString orderUid);
    QCoro::Task<std::optional<CalculateBalanceMethodData>> calculateAvailablePayoutBalance();
    QCoro::Task<bool> requestPayout(QString bank, QString payee, QString account);
    QCoro::Task<std::optional<QList<Payout>>> getPayouts();
    // Never raises: a failure is reported and gives none.
    QCoro::Task<std::optional<CommissionList>> getCommissions();
    QCoro::Task<std::optional<InviteeList>> getInvitees();
    QCoro::Task<bool> bindReferralCode(QString code);
    QCoro::Task<bool> customizeReferralCode(QString code);

    // --- E-mail codes and passwords
    QCoro::Task<bool> sendRegistrationCode(QString email);
    QCoro::Task<bool> sendPasswordResetCode(QString email);
    // Never raise: a failure is reported and gives false.
    QCoro::Task<bool> changePassword(QString email, QString code, QString password);
    QCoro::Task<bool> changeMyPassword(QString password);

    // --- State (read by the screens; changed only through the operations above)
    // The root navigator and its route observer: code without a screen of its own reaches them here.
    Navigator &navigatorKey() const { return navigator(); }
    RouteObserver &routeObserver() const { return navigator().observer(); }
    std::unique_ptr<AppSettings> appSettings;
    std::unique_ptr<PushService> pushService;
    std::unique_ptr<VpnService> vpnService;
    // Connect and disconnect as the window, the tray and the command line ask for them.
    std::unique_ptr<ConnectionCommands> connectionCommands;
    // Desktop systems only (null elsewhere): reconnecting after a drop, and the live traffic.
    std::unique_ptr<Reconnector> reconnector;
    std::unique_ptr<TrafficMeter> trafficMeter;
    std::optional<AuthData> authData;
    std::optional<Account> account;
    std::optional<VpnNode> selectedNode;
    // The defaults of the settings table until start-up reads the stored values.
    DNSMode dnsMode = dnsModeFromString(settingKeys::DNSMode.defaultValue.toString());
    QString primaryDNS = settingKeys::PrimaryDNS.defaultValue.toString();
    bool isPrimaryDNSOverVPN = settingKeys::IsPrimaryDNSOverVPN.defaultValue.toBool();
    QString secondaryDNS = settingKeys::SecondaryDNS.defaultValue.toString();
    bool isSecondaryDNSOverVPN = settingKeys::IsSecondaryDNSOverVPN.defaultValue.toBool();
    std::optional<QList<VpnNode>> nodeList;
    bool isUpdatingAccount = false;
    bool isMonitoringAccount = false;
    EventBus eventBus;
    PackageInfo packageInfo;

private:
    QCoro::Task<PackageInfo> readPackageInfo() const;
    void restoreConnectionPreferences();
    void keepSignIn(const AuthData &auth);
    void keepAccountData(const Account &newAccount, const std::optional<SplashScreenAd> &ad,
                         const std::optional<MainScreenText> &text);
    QCoro::Task<> refreshAccount();
    QCoro::Task<> offerUpdate(AppUpdateData offer);
    QCoro::Task<> monitorAccount(quint64 generation);
    QCoro::Task<> registerPushToken(QString token);
    void showPushNotification(const PushNotificationData &notification);
    // The access token of the signed-in account; throws when nobody is signed in.
    QString accessToken() const;

    AppStores m_stores;
    quint64 m_monitorGeneration = 0;
    bool m_connectAtStartDone = false;
    Subscription m_pushTokens;
    Subscription m_pushMessages;
};

// The one facade of the program, created at first use.
AppImpl &App();
// Ends the facade while the application object and every process-wide table it reaches still exist (the
// method-channel handlers, the language switcher): the entry calls it after the event loop has ended and
// the root view is gone, before static destruction. Tests call it between cases; the next App() creates a
// fresh facade.
void endApp();

} // namespace ostrel
