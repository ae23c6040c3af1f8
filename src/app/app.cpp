/*
 * AppImpl holds the application's state and runs its operations: settings and credentials, sign-in
 * data, the account, the selected node and DNS choices, and the push and VPN services. App()
 * lazily creates the one instance, and endApp destroys it. initialize must finish first, because
 * it creates appSettings, the push and VPN services and connectionCommands, which the other
 * methods dereference. Account data is refreshed by a background loop tied to a generation
 * counter, and coroutines that await and then touch members check a QPointer first, because the
 * object may be gone by then.
 */
#include "app/app.h"

#include "api/api_client_context.h"
#include "api/api_error.h"
#include "api/api_server.h"
#include "api/desktop_api_service.h"
#include "app/configuration.h"
#include "app/events.h"
#include "desktop/connect_rules.h"
#include "i18n/language_switcher.h"
#include "platform/clock.h"
#include "platform/crash_reporter.h"
#include "platform/device_info.h"
#include "platform/keychain_credential_store.h"
#include "platform/logging.h"
#include "platform/platform.h"
#include "platform/startup_timeline.h"
#include "platform/timings.h"
#include "platform/url_opener.h"
#include "ui/appearance.h"
#include "utils/detached_task.h"
#include "utils/saturating.h"

#include <QPointer>
#include <QUuid>

namespace ostrel {

namespace {

// Reports a failure that an operation folds into its failure value, and prints it.
void reportFailure(const std::exception &error, const QString &context = {}) {
    // The crash reporter is given the failure first, so it is captured whether or not a context is
    // given.
    crashReporter().captureException(error);
    if (context.isEmpty())
        qCWarning(lcApp).noquote() << error.what();
    else
        qCWarning(lcApp).noquote() << context << error.what();
}

// The text a failure is printed with: the service's message for a refusal, else the error's own text.
QString failureText(const std::exception &error) {
    // An ApiError with no message prints as an empty string, not as what().
    if (const auto *apiError = dynamic_cast<const ApiError *>(&error))
        return apiError->message.value_or(QString());
    return QString::fromUtf8(error.what());
}

// No account at all counts as not PRO.
bool isPro(const std::optional<Account> &account) {
    return account && account->type == AccountType::PRO;
}

// Turns QLocale's language and territory into the codes the Locale type is built from.
Locale localeOf(const QLocale &locale) {
    return Locale(QLocale::languageToCode(locale.language()), QLocale::territoryToCode(locale.territory()));
}

} // namespace

// The stores for normal use: the preferences AppSettings opens and a keychain-backed credential
// store.
AppStores AppStores::userStores() {
    return AppStores{AppSettings::openPreferences(), std::make_unique<KeychainCredentialStore>()};
}

AppImpl::AppImpl() {
    // Copies every locale change into the API client context, so later requests carry the
    // effective locale code.
    connect(&LanguageSwitcher::instance(), &LanguageSwitcher::localeChanged, this,
            &AppImpl::setEffectiveLocaleCode);
    // Registers this object for update-offer actions. The destructor clears the registration, so
    // it does not outlive the object.
    setUpdateOfferActions(this);
}

AppImpl::~AppImpl() {
    setUpdateOfferActions(nullptr);
}

// --- Start-up

QCoro::Task<bool> AppImpl::initialize(AppStores stores) {
    // Read first, so the API client context carries the version and build number before any
    // request is made.
    packageInfo = co_await readPackageInfo();
    apiClientContext().version = packageInfo.version;
    apiClientContext().buildNumber = packageInfo.buildNumber;

    // AppSettings is given the stores by reference, so m_stores must keep them alive as long as
    // appSettings exists.
    m_stores = std::move(stores);
    appSettings = std::make_unique<AppSettings>(*m_stores.preferences, *m_stores.credentials);
    // Migrated before any setting below is read.
    co_await appSettings->migrate();
    markStartup("preferences read");

    // Only a locale the user chose is restored. Otherwise the switcher keeps its own.
    if (const auto chosen = appSettings->getUILocale())
        LanguageSwitcher::instance().restoreChosenLocale(localeOf(*chosen));
    Appearance::instance().setChoice(appSettings->getThemeChoice());

    authData = co_await appSettings->getAuthData();
    markStartup("sign-in read from the credential store");
    try {
        // When this throws, account stays none and start-up goes on.
        account = appSettings->getAccount();
    } catch (const std::exception &error) {
        // An unreadable stored account only means signing in again.
        reportFailure(error, QStringLiteral("Stored account unreadable:"));
    }
    restoreConnectionPreferences();

    pushService = std::make_unique<PushService>();
    // Each new token is registered in a detached task. registerPushToken reports its own failures.
    m_pushTokens = pushService->tokenStream().listen(
        this, [this](const QString &token) { runDetached(registerPushToken(token), lcPush()); });
    m_pushMessages = pushService->pushStream().listen(
        this, [this](const PushNotificationData &notification) { showPushNotification(notification); });
    co_await pushService->initialize();

    vpnService = std::make_unique<VpnService>();
    connectionCommands = std::make_unique<ConnectionCommands>(*vpnService);
    co_await vpnService->initialize();
    if (isDesktop()) {
        // Only on desktop. The predicate is evaluated each time it is asked, so turning the
        // setting off or a new obstacle stops later reconnects.
        reconnector = std::make_unique<Reconnector>(*vpnService, *connectionCommands, [this] {
            return appSettings->isReconnectOn() && connectObstacle() == ConnectObstacle::None;
        });
        trafficMeter = std::make_unique<TrafficMeter>(*vpnService);
    }
    markStartup("push and VPN services started");

    // Does nothing when no account was read. Sign-in starts the loop later.
    startMonitoringAccount();
    // The task only ends with true or with an exception from one of the awaited steps.
    co_return true;
}

QCoro::Task<PackageInfo> AppImpl::readPackageInfo() const {
    // Desktop uses the compile-time version and build number. Other platforms ask the device.
    if (isDesktop())
        co_return PackageInfo{QStringLiteral(OSTREL_VERSION), QString::number(OSTREL_BUILD_NUMBER)};
    const auto [version, buildNumber] = co_await DeviceInfo::packageVersion();
    co_return PackageInfo{version, buildNumber};
}

void AppImpl::restoreConnectionPreferences() {
    // The values read before a failure are kept; the rest keep their defaults.
    try {
        selectedNode = appSettings->getSelectedNode();
        dnsMode = appSettings->getDNSMode();
        primaryDNS = appSettings->getPrimaryDNS();
        isPrimaryDNSOverVPN = appSettings->getIsPrimaryDNSOverVPN();
        secondaryDNS = appSettings->getSecondaryDNS();
        isSecondaryDNSOverVPN = appSettings->getIsSecondaryDNSOverVPN();
    } catch (const std::exception &error) {
        reportFailure(error);
    }
}

// --- Push notifications

QCoro::Task<> AppImpl::registerPushToken(QString token) {
    // Any failure is reported and swallowed, including the logic_error from accessToken when
    // nobody is signed in.
    try {
        const auto lastToken = appSettings->getLastPushToken();
        // The same token as last time sends nothing.
        if (lastToken == token) co_return;
        // The previous token is removed from the service before the new one is added.
        if (lastToken) co_await ApiServer::removeDeviceToken(accessToken(), *lastToken);
        co_await ApiServer::addDeviceToken(accessToken(), token);
    } catch (const std::exception &error) {
        reportFailure(error);
    }
}

void AppImpl::showPushNotification(const PushNotificationData &notification) {
    // The dialog runs detached, so this returns at once.
    runDetached(showPushDialog(notification.body, notification.url), lcPush());
}

// --- Device

QCoro::Task<QString> AppImpl::generateOrRecoverDeviceIdentifier() {
    // A stored but empty identifier counts as none and is replaced.
    if (const auto stored = appSettings->getUniqueIdentifier(); stored && !stored->isEmpty())
        co_return *stored;

    // A random UUID is the fallback. On phones of a known platform it is replaced by the device
    // identifier, but it is kept if that call fails. Either way it is saved, so later calls return
    // the same value.
    QString identifier = QUuid::createUuid().toString(QUuid::WithoutBraces);
    if (isPhone() && platform() != Platform::Other) {
        try {
            identifier = co_await DeviceInfo::deviceIdentifier();
        } catch (const std::exception &error) {
            reportFailure(error);
        }
    }
    appSettings->saveUniqueIdentifier(identifier);
    co_return identifier;
}

QCoro::Task<std::optional<QString>> AppImpl::getDeviceName() {
    // Failures are reported and give none, the same as an unsupported platform.
    try {
        switch (platform()) {
        case Platform::Android:
        case Platform::IOS:
            co_return co_await DeviceInfo::deviceName();
        case Platform::MacOS:
            co_return DeviceInfo::computerName();
        default:
            co_return std::nullopt;
        }
    } catch (const std::exception &error) {
        reportFailure(error);
    }
    co_return std::nullopt;
}

// --- Sign-in

QString AppImpl::accessToken() const {
    // Callers that do not catch this pass the logic_error on to their own awaiter.
    if (!authData || !authData->accessToken) throw std::logic_error("Not signed in");
    return *authData->accessToken;
}

void AppImpl::keepSignIn(const AuthData &auth) {
    // Updated in memory at once. The keychain write finishes in the background.
    authData = auth;
    runDetached(appSettings->saveAuthData(auth), lcApp());
}

void AppImpl::keepAccountData(const Account &newAccount, const std::optional<SplashScreenAd> &ad,
                              const std::optional<MainScreenText> &text) {
    account = newAccount;
    // The account is saved at once. The ad and the main-screen text are saved in the background.
    appSettings->saveAccount(account);
    runDetached(appSettings->saveSplashScreenAd(ad), lcApp());
    runDetached(appSettings->saveMainScreenText(text), lcApp());
}

QCoro::Task<bool> AppImpl::login(QString username, QString password) {
    try {
        const auto signIn = co_await ApiServer::login(username, password);
        if (!signIn) co_return false;
        keepSignIn(signIn->auth);
        // This ad can be replaced by the account data's own ad in keepAccountData below.
        runDetached(appSettings->saveSplashScreenAd(signIn->splashScreenAd), lcApp());

        const auto data = co_await ApiServer::getAccountData(signIn->auth.accessToken);
        // When the account data fails, the sign-in kept above stays in place, and false is
        // returned.
        if (!data) co_return false;
        keepAccountData(data->account, data->splashScreenAd, data->mainScreenText);
        startMonitoringAccount();
        co_return true;
    } catch (const std::exception &error) {
        // Any exception, from either request or from saving, gives false.
        reportFailure(error);
        co_return false;
    }
}

// Unlike login, the sign-in is kept only once the account data has arrived, and exceptions are not
// caught here.
QCoro::Task<bool> AppImpl::register2(QString email, QString password, QString code) {
    const QString identifier = co_await generateOrRecoverDeviceIdentifier();
    const auto created = co_await ApiServer::register2(identifier, email, password, code);
    if (!created) co_return false;
    const auto data = co_await ApiServer::getAccountData(created->auth.accessToken);
    if (!data) co_return false;
    keepSignIn(created->auth);
    keepAccountData(data->account, data->splashScreenAd, data->mainScreenText);
    startMonitoringAccount();
    co_return true;
}

QCoro::Task<bool> AppImpl::logIntoAccount() {
    if (!authData || !authData->accessToken) co_return false;
    try {
        // The token is known to be present because of the check above.
        const auto data = co_await ApiServer::getAccountData(authData->accessToken);
        if (!data) co_return false;
        keepAccountData(data->account, data->splashScreenAd, data->mainScreenText);
        co_return true;
    } catch (const std::exception &error) {
        crashReporter().captureException(error);
        // Printed with failureText, so a refusal shows the service's message.
        qCWarning(lcApp).noquote() << "Failed to get account: " + failureText(error);
        co_return false;
    }
}

QCoro::Task<> AppImpl::logout() {
    // Signing out is a press in the window: the tunnel going down needs no notification.
    co_await connectionCommands->stop(CommandOrigin::Window);
    co_await VpnService::logout();
    if (const auto pushToken = pushService->pushToken()) {
        // accessToken runs before the task is detached, so its logic_error is thrown here and
        // caught.
        try {
            runDetached(withoutResult(ApiServer::removeDeviceToken(accessToken(), *pushToken)), lcPush());
        } catch (const std::exception &error) {
            reportFailure(error);
        }
    }
    runDetached(PushService::unregisterFromNotifications(), lcPush());
    // Stopped before the account is cleared, so the running loop ends at its next tick.
    stopMonitoringAccount();
    account.reset();
    authData.reset();
    appSettings->saveAccount(std::nullopt);
    // Done only once the tokens are gone from the keychain: a quit right after must not leave them there
    // to sign the account in again at the next start.
    co_await appSettings->saveAuthData(std::nullopt);
}

// --- Account refresh

QCoro::Task<> AppImpl::updateAccount() {
    // An update already running makes this a no-op, so overlapping refreshes from the monitor are
    // dropped.
    if (isUpdatingAccount) co_return;
    isUpdatingAccount = true;
    // If the object is destroyed while the refresh is awaited, the flag is left untouched.
    QPointer self(this);
    try {
        co_await refreshAccount();
    } catch (const std::exception &error) {
        reportFailure(error);
    }
    if (self) isUpdatingAccount = false;
}

QCoro::Task<> AppImpl::refreshAccount() {
    if (!authData || !authData->accessToken) co_return;
    // Kept by value to compare with the token held once the answer arrives.
    const QString askedWith = *authData->accessToken;
    QPointer self(this);
    const auto data = co_await ApiServer::getAccountData(askedWith);
    if (!self || !data) co_return;
    // Signed out, or signed in as someone else, while the answer was on its way: it is no longer ours.
    if (!authData || authData->accessToken != askedWith) co_return;

    // Worked out before keepAccountData replaces the account. For example, a stored FREE account
    // that comes back PRO gives true, and a PRO account that stays PRO gives false.
    const bool upgraded = data->account.type == AccountType::PRO && !isPro(account);
    keepAccountData(data->account, data->splashScreenAd, data->mainScreenText);
    eventBus.fire(AccountUpdatedEvent{});
    if (upgraded) eventBus.fire(AccountUpgradedEvent{});
    // The offer is checked only after the account events have fired.
    if (data->appUpdateData) co_await offerUpdate(*data->appUpdateData);
}

QCoro::Task<> AppImpl::offerUpdate(AppUpdateData offer) {
    const auto stored = appSettings->getAppUpdateData();
    // An offer is new when none is stored or its build bound is higher. For example, stored 120
    // and offered 130 is new, so saving it discards the stored reminder and ignore choice.
    const bool isNewOffer = !stored || stored->forBuildsLowerThen < offer.forBuildsLowerThen;
    if (isNewOffer) {
        QPointer self(this);
        try {
            co_await appSettings->saveAppUpdateData(offer);
        } catch (const PreferencesWriteError &error) {
            // Offered all the same; only "remind me later" and "ignore" cannot be kept.
            reportFailure(error);
        }
        // The save was awaited, so the object may be gone.
        if (!self) co_return;
    } else {
        // For a known offer, "ignore" ends it for good, and a reminder date still in the future
        // postpones it.
        if (stored->ignoreThisUpdate) co_return;
        const QDateTime now = clock().now();
        if (stored->remindAfterDate && *stored->remindAfterDate > now) {
            qCInfo(lcApp).noquote() << "Update reminder set for"
                                    << stored->remindAfterDate->toString(Qt::ISODate) << "now"
                                    << now.toString(Qt::ISODate);
            co_return;
        }
    }
    // Fired only when the app's own build number parses and is below the bound. For example, build
    // "118" with bound 120 fires. A non-numeric build never does.
    bool isNumber = false;
    const qint64 build = packageInfo.buildNumber.toLongLong(&isNumber);
    if (isNumber && offer.forBuildsLowerThen && build < *offer.forBuildsLowerThen)
        eventBus.fire(NewVersionAvailableEvent(std::make_shared<const AppUpdateData>(offer)));
}

void AppImpl::startMonitoringAccount() {
    // A second start while a loop runs, or a start without an account, does nothing.
    if (isMonitoringAccount || !account) return;
    isMonitoringAccount = true;
    // The loop gets the new generation, so any earlier loop sees a mismatch at its next tick and
    // ends.
    runDetached(monitorAccount(++m_monitorGeneration), lcApp());
}

void AppImpl::stopMonitoringAccount() {
    if (!isMonitoringAccount) return;
    isMonitoringAccount = false;
    ++m_monitorGeneration; // the running monitor sees the change at its next tick and ends
}

// The first refresh comes only after one full period.
QCoro::Task<> AppImpl::monitorAccount(quint64 generation) {
    QPointer self(this);
    while (true) {
        co_await clock().sleep(timings().accountRefreshPeriod);
        if (!self || m_monitorGeneration != generation) co_return;
        // Detached, so a slow request does not delay the next tick.
        runDetached(updateAccount(), lcApp());
    }
}

bool AppImpl::isExpiredProAccount() const {
    return isPro(account) && account->isExpired();
}

bool AppImpl::isExpiredFreeTrial() const {
    return account && account->type == AccountType::FREE && account->isTrialExpired();
}

bool AppImpl::shouldShowSplashScreenAd() const {
    // An ad is due when no interval is set, when it was never shown, or when the interval has
    // passed. For example, an interval of 3600 s after a showing at 10:00 makes it due just after
    // 11:00. Saturating arithmetic keeps a huge interval from overflowing into the past.
    const auto ad = appSettings->getSplashScreenAd();
    if (!ad) return false;
    const qint64 intervalSeconds = ad->presentNotMoreOftenThenInSec.value_or(0);
    if (intervalSeconds <= 0) return true;
    const auto lastShown = appSettings->getSplashScreenAdLastShowDate();
    if (!lastShown) return true;
    const qint64 due = saturatingAdd(lastShown->toMSecsSinceEpoch(), saturatingMul(intervalSeconds, 1000));
    return due < clock().now().toMSecsSinceEpoch();
}

// --- Update offer

QCoro::Task<> AppImpl::remindAboutUpdateLater(int minutes) {
    auto offer = appSettings->getAppUpdateData();
    if (!offer) co_return;
    // Widened to qint64 before multiplying, so a large minute count does not overflow int.
    offer->remindAfterDate = clock().now().addSecs(qint64(minutes) * 60);
    co_await appSettings->saveAppUpdateData(offer);
}

QCoro::Task<> AppImpl::ignoreThisUpdate() {
    auto offer = appSettings->getAppUpdateData();
    if (!offer) co_return;
    offer->ignoreThisUpdate = true;
    co_await appSettings->saveAppUpdateData(offer);
}

// --- Application mode, support, locale

QString AppImpl::getAppMode() const {
    // The mode lives in the API client context, which requests read.
    return apiClientContext().appMode;
}

void AppImpl::setAppMode(const QString &mode) {
    apiClientContext().appMode = mode;
}

QCoro::Task<> AppImpl::showSupportChat() {
    if (isDesktop()) {
        // On desktop the account's own support page wins, with the configured page as fallback.
        const QString page =
            account && account->supportUrl ? *account->supportUrl : configuration().supportUrl;
        urlOpener().open(QUrl(page));
        co_return;
    }
    // A signed-in user is identified to the chat by e-mail, and anyone else by the device
    // identifier.
    if (authData && authData->accessToken && account) {
        co_await VpnService::showSupportChat(account->email.value_or(QString()));
    } else {
        co_await VpnService::showSupportChat(co_await generateOrRecoverDeviceIdentifier());
    }
}

void AppImpl::changeLocale(const Locale &locale) {
    // Saved before switching, so the choice survives a restart.
    appSettings->saveUILocale(locale);
    LanguageSwitcher::instance().changeLocale(locale);
}

void AppImpl::changeThemeChoice(ThemeChoice choice) {
    appSettings->saveThemeChoice(choice);
    Appearance::instance().setChoice(choice);
}

std::optional<Locale> AppImpl::getSelectedLocale() const {
    return appSettings->getUILocaleCodes();
}

void AppImpl::setEffectiveLocaleCode(const QString &code) {
    apiClientContext().effectiveLocaleCode = code;
}

std::optional<QString> AppImpl::getEffectiveLocaleCode() const {
    return apiClientContext().effectiveLocaleCode;
}

// --- Connection and preferences

void AppImpl::disconnect() {
    runDetached(connectionCommands->stop(CommandOrigin::Window), lcVpn());
}

QCoro::Task<> AppImpl::connectAtStart() {
    // std::exchange makes this a one-shot. The first call marks it done even when a later check
    // returns early.
    if (std::exchange(m_connectAtStartDone, true) || !isDesktop() || !appSettings->isConnectAtStartOn())
        co_return;
    // No start when something blocks connecting, when the tunnel is not down, or when a start is
    // already under way.
    if (connectObstacle() != ConnectObstacle::None || !isDisconnected() || connectionCommands->isStarting())
        co_return;
    qCInfo(lcVpn) << "Connecting at start, as the settings ask";
    co_await connectionCommands->start(CommandOrigin::Window);
}

bool AppImpl::isDisconnected() const {
    return vpnService->state() == VpnState::Disconnected;
}

void AppImpl::selectNode(std::optional<VpnNode> node) {
    selectedNode = std::move(node);
    appSettings->saveSelectedNode(selectedNode);
}

QCoro::Task<std::optional<QList<VpnNode>>> AppImpl::updateNodeList() {
    // accessToken throws when signed out, leaving the held list unchanged.
    nodeList = co_await ApiServer::getNodeList(accessToken());
    // A copy: gcc 12 moves a member named in co_return, which would empty the held list.
    std::optional<QList<VpnNode>> fetched = nodeList;
    co_return fetched;
}

void AppImpl::changeDNSMode(DNSMode mode) {
    dnsMode = mode;
    appSettings->saveDNSMode(mode);
}

void AppImpl::changePrimaryDNS(const QString &address) {
    primaryDNS = address;
    // The primary server is saved at once. The other DNS settings below are saved in the
    // background.
    appSettings->setPrimaryDNS(address);
}

void AppImpl::changeSecondaryDNS(const QString &address) {
    secondaryDNS = address;
    runDetached(appSettings->setSecondaryDNS(address), lcApp());
}

void AppImpl::changeIsPrimaryDNSOverVPN(bool overVpn) {
    isPrimaryDNSOverVPN = overVpn;
    runDetached(appSettings->setIsPrimaryDNSOverVPN(overVpn), lcApp());
}

void AppImpl::changeIsSecondaryDNSOverVPN(bool overVpn) {
    isSecondaryDNSOverVPN = overVpn;
    runDetached(appSettings->setIsSecondaryDNSOverVPN(overVpn), lcApp());
}

QCoro::Task<bool> AppImpl::setSOCKSPorts(int socks4Port, int socks5Port) {
    // The ports are saved only when the desktop service accepts them.
    const bool taken = co_await DesktopApiService::setSOCKSPorts(socks4Port, socks5Port);
    if (taken) {
        appSettings->setSOCKS4Port(socks4Port);
        appSettings->setSOCKS5Port(socks5Port);
    }
    co_return taken;
}

QCoro::Task<std::optional<bool>> AppImpl::isPortAvailable(int port) {
    // None comes straight from the desktop service.
    co_return co_await DesktopApiService::isPortAvailable(port);
}

bool AppImpl::useSmartRouting() const {
    return !appSettings->isGlobalRoutingMode();
}

bool AppImpl::isShowVpnStats() const {
    return appSettings->isShowVpnStats();
}

QCoro::Task<std::optional<QString>> AppImpl::getProxyToken2() {
    const QString token = accessToken();
    const QString identifier = co_await generateOrRecoverDeviceIdentifier();
    const auto deviceName = co_await getDeviceName();
    co_return co_await ApiServer::getProxyToken2(token, identifier, deviceName);
}

// --- Commerce and affiliate program

QCoro::Task<std::optional<PaymentData>> AppImpl::purchase(PaymentPlan plan, PaymentMethod method,
                                                          bool useNativeApp) {
    // Only the uids of the plan and the method are sent.
    co_return co_await ApiServer::purchase(accessToken(), plan.uid, method.uid, useNativeApp);
}

QCoro::Task<std::optional<Order>> AppImpl::getOrder(QString orderUid) {
    co_return co_await ApiServer::getOrder(accessToken(), orderUid);
}

QCoro::Task<std::optional<CalculateBalanceMethodData>> AppImpl::calculateAvailablePayoutBalance() {
    co_return co_await ApiServer::calculateAvailablePayoutBalance(accessToken());
}

QCoro::Task<bool> AppImpl::requestPayout(QString bank, QString payee, QString account) {
    co_return co_await ApiServer::requestPayout(accessToken(), bank, payee, account);
}

QCoro::Task<std::optional<QList<Payout>>> AppImpl::getPayouts() {
    co_return co_await ApiServer::getPayouts(accessToken());
}

QCoro::Task<std::optional<CommissionList>> AppImpl::getCommissions() {
    // Unlike its neighbours, this one turns any failure into none.
    try {
        co_return co_await ApiServer::getCommissions(accessToken());
    } catch (const std::exception &error) {
        reportFailure(error);
    }
    co_return std::nullopt;
}

QCoro::Task<std::optional<InviteeList>> AppImpl::getInvitees() {
    co_return co_await ApiServer::getInvitees(accessToken());
}

QCoro::Task<bool> AppImpl::bindReferralCode(QString code) {
    // The cached account is changed only on success, and only when one is held.
    const bool bound = co_await ApiServer::bindReferralCode(accessToken(), code);
    if (bound && account) {
        account->canBindReferrer = false; // an account binds its inviter only once
        appSettings->saveAccount(account);
        eventBus.fire(AccountUpdatedEvent{});
    }
    co_return bound;
}

QCoro::Task<bool> AppImpl::customizeReferralCode(QString code) {
    const bool customized = co_await ApiServer::customizeReferralCode(accessToken(), code);
    if (customized && account) {
        // The local account takes the new code without refetching.
        account->customReferralCode = code;
        appSettings->saveAccount(account);
        eventBus.fire(AccountUpdatedEvent{});
    }
    co_return customized;
}

// --- E-mail codes and passwords

QCoro::Task<bool> AppImpl::sendRegistrationCode(QString email) {
    co_return co_await ApiServer::sendRegistrationCode(email);
}

QCoro::Task<bool> AppImpl::sendPasswordResetCode(QString email) {
    co_return co_await ApiServer::sendPasswordResetCode(email);
}

QCoro::Task<bool> AppImpl::changePassword(QString email, QString code, QString password) {
    // Failures are reported and give false.
    try {
        co_return co_await ApiServer::changePassword(email, code, password);
    } catch (const std::exception &error) {
        reportFailure(error);
    }
    co_return false;
}

QCoro::Task<bool> AppImpl::changeMyPassword(QString password) {
    try {
        co_return co_await ApiServer::changeMyPassword(accessToken(), password);
    } catch (const std::exception &error) {
        reportFailure(error);
    }
    co_return false;
}

// --- The global

namespace {
std::unique_ptr<AppImpl> &appInstance() {
    // A function-local static, so it is created on first use and destroyed at exit unless endApp
    // ran first.
    static std::unique_ptr<AppImpl> instance;
    return instance;
}
} // namespace

AppImpl &App() {
    auto &instance = appInstance();
    // Created lazily. After endApp, the next call makes a fresh, uninitialized instance.
    if (!instance) instance = std::make_unique<AppImpl>();
    return *instance;
}

void endApp() {
    // References obtained from App() before this must not be used afterwards.
    appInstance().reset();
}

} // namespace ostrel
