#include "screens/settings/settings_screen.h"

#include "app/app.h"
#include "app/configuration.h"
#include "app/events.h"
#include "app/navigator.h"
#include "desktop/autostart.h"
#include "i18n/placeholders.h"
#include "platform/clock.h"
#include "platform/logging.h"
#include "platform/platform.h"
#include "platform/timings.h"
#include "platform/url_opener.h"
#include "screens/settings/app_list_screen.h"
#include "ui/dialogs.h"
#include "utils/detached_task.h"

#include <QClipboard>
#include <QGuiApplication>

namespace ostrel {

namespace {

using SettingsRow = SettingsScreenState::SettingsRow;
using Trailing = SettingsScreenState::Trailing;

const QString developmentMode = QStringLiteral("development");
const QString productionMode = QStringLiteral("production");
constexpr int versionTapsToToggle = 5;

// One row of the list: its group, texts and picture, and when it is shown.
struct SettingsRowSpec {
    SettingsRow row;
    char group;
    const char *titleKey;
    const char *icon; // a picture of assets/images, or nullptr
    QSize iconSize;
    Trailing trailing;
    bool (*shown)(const Account &account);
};

bool always(const Account &) {
    return true;
}

// The list in order. Groups are separated by a grey band; a group whose rows are all hidden vanishes.
const QList<SettingsRowSpec> &settingsRowTable() {
    static const QList<SettingsRowSpec> table = {
        {SettingsRow::ShowConnectionStats,
         'A',
         "SettingsScreenShowConnectionStatsTitle",
         nullptr,
         {},
         Trailing::Switch,
         [](const Account &) { return platform() != Platform::IOS; }},
        {SettingsRow::GlobalRouting,
         'A',
         "SettingsScreenGlobalRoutingModeTitle",
         nullptr,
         {},
         Trailing::Switch,
         always},
        {SettingsRow::DNS, 'A', "SettingsScreenDNSTitle", nullptr, {}, Trailing::Arrow, always},
        // The desktop's own: its start-up and its notifications.
        {SettingsRow::LaunchAtLogin,
         'L',
         "SettingsScreenLaunchAtLoginTitle",
         nullptr,
         {},
         Trailing::Switch,
         [](const Account &) { return Autostart::isSupported(); }},
        {SettingsRow::Notifications,
         'L',
         "SettingsScreenNotificationsTitle",
         nullptr,
         {},
         Trailing::Switch,
         [](const Account &) { return isDesktop(); }},
        {SettingsRow::DisallowApps,
         'B',
         "SettingsScreenDisallowAppsTitle",
         nullptr,
         {},
         Trailing::Arrow,
         [](const Account &) { return platform() == Platform::Android; }},
        {SettingsRow::AccountDetails,
         'C',
         "SettingsScreenAccountDetailsTitle",
         "account.png",
         {20, 20},
         Trailing::Arrow,
         always},
        // Every desktop system runs the background service that offers the SOCKS ports.
        {SettingsRow::SocksPort,
         'D',
         "SettingsScreenSOCKSPortsTitle",
         "affiliate.png",
         {20, 20},
         Trailing::Arrow,
         [](const Account &) { return isDesktop(); }},
        {SettingsRow::BindReferralCode,
         'D',
         "SettingsScreenBindReferralCodeTitle",
         "affiliate.png",
         {20, 20},
         Trailing::Arrow,
         [](const Account &account) { return account.canUpgradeToPro && account.canBindReferrer; }},
        {SettingsRow::Affiliate,
         'D',
         "SettingsScreenAffiliateTitle",
         "affiliate.png",
         {20, 20},
         Trailing::Arrow,
         [](const Account &account) { return account.canUpgradeToPro; }},
        {SettingsRow::CustomerSupport,
         'D',
         "SettingsScreenCustomerSupportTitle",
         "email.png",
         {22, 20},
         Trailing::ChatPicture,
         always},
        {SettingsRow::Logs, 'D', "SettingsScreenLogsTitle", "terms.png", {20, 24}, Trailing::Arrow, always},
        {SettingsRow::Language,
         'D',
         "SettingsScreenLanguageTitle",
         "language.png",
         {20, 20},
         Trailing::Arrow,
         always},
        {SettingsRow::ShareApp,
         'D',
         "SettingsScreenShareAppTitle",
         "share.png",
         {20, 20},
         Trailing::ShareIcon,
         always},
        {SettingsRow::TermsOfService,
         'D',
         "SettingsScreenTermsTitle",
         "terms.png",
         {20, 24},
         Trailing::Arrow,
         always},
        {SettingsRow::PrivacyPolicy,
         'D',
         "SettingsScreenPolicyTitle",
         "terms.png",
         {20, 24},
         Trailing::Arrow,
         always},
        {SettingsRow::Logout,
         'E',
         "SettingsScreenLogOutTitle",
         "about.png",
         {24, 24},
         Trailing::Nothing,
         always},
    };
    return table;
}

QString appCountText(const QStringList &apps) {
    if (apps.isEmpty()) return BaseState::loc("SettingsScreenDisallowAppsNoneText");
    return fillPlaceholders(BaseState::loc("SettingsScreenDisallowAppsCountTemplate"),
                            {QString::number(apps.size())});
}

QString selectedLanguageName() {
    const std::optional<QLocale> locale = App().getSelectedLocale();
    if (!locale) return SettingsScreenState::languageName({}, {});
    return SettingsScreenState::languageName(QLocale::languageToCode(locale->language()),
                                             QLocale::territoryToCode(locale->territory()));
}

// The list's roles: each reads the row's view as the last rebuild left it.
std::vector<ListModel<SettingsRow>::Role>
rowRoles(const QHash<SettingsRow, SettingsScreenState::SettingsRowView> &views) {
    using View = SettingsScreenState::SettingsRowView;
    const auto role = [&views](QByteArray name, QVariant (*read)(const View &)) {
        return ListModel<SettingsRow>::Role{
            std::move(name), [&views, read](const SettingsRow &row) { return read(views.value(row)); }};
    };
    return {
        {"row", [](const SettingsRow &row) { return QVariant(int(row)); }},
        {"name",
         [](const SettingsRow &row) {
             return QVariant(QString::fromLatin1(QMetaEnum::fromType<SettingsRow>().valueToKey(int(row))));
         }},
        role("title", [](const View &view) { return QVariant(view.title); }),
        role("icon", [](const View &view) { return QVariant(view.icon); }),
        role("iconWidth", [](const View &view) { return QVariant(view.iconSize.width()); }),
        role("iconHeight", [](const View &view) { return QVariant(view.iconSize.height()); }),
        role("trailing", [](const View &view) { return QVariant(int(view.trailing)); }),
        role("value", [](const View &view) { return QVariant(view.value); }),
        role("checked", [](const View &view) { return QVariant(view.checked); }),
        role("movable", [](const View &view) { return QVariant(view.enabled); }),
        role("startsGroup", [](const View &view) { return QVariant(view.startsGroup); }),
    };
}

// The web site's page at `path` ("/tos/"), whether or not the configured address ends in "/".
QUrl webPage(const QString &path) {
    QString site = configuration().webSite;
    while (site.endsWith(u'/'))
        site.chop(1);
    return QUrl(site + path);
}

} // namespace

SettingsScreenState::SettingsScreenState(QObject *parent)
    : BaseState(parent), m_showConnectionStats(App().appSettings->isShowVpnStats()),
      m_globalRouting(App().appSettings->isGlobalRoutingMode()), m_rows(rowRoles(m_views)) {
    m_accountUpdates = App().eventBus.on<AccountUpdatedEvent>(this, [this](const AccountUpdatedEvent &) {
        if (isShown()) rebuild();
    });
    // The global-routing switch can be moved only while disconnected: follow the connection.
    m_states = App().vpnService->stateStream().listen(this, [this](const VpnState &) {
        if (isShown()) rebuild();
    });
    rebuild();
}

SettingsScreenState::~SettingsScreenState() = default;

QString SettingsScreenState::dnsSummary(DNSMode mode, const QString &primary, const QString &secondary) {
    const char *modeKey =
        mode == DNSMode::TCP_Override ? "DNSScreenTCPOverrideMode" : "DNSScreenTCPFallbackMode";
    return loc(modeKey) + ", " + primary + " / " + secondary;
}

QString SettingsScreenState::languageName(const QString &languageCode, const QString &countryCode) {
    // Fixed English names: a user who cannot read the current language still finds their own.
    if (languageCode == u"en") return QStringLiteral("English");
    if (languageCode == u"ru") return QStringLiteral("Russian");
    if (languageCode == u"zh")
        return countryCode == u"CN" ? QStringLiteral("Simplified Chinese")
                                    : QStringLiteral("Traditional Chinese");
    if (languageCode == u"ja") return QStringLiteral("Japanese");
    if (languageCode == u"ko") return QStringLiteral("Korean");
    return loc("SettingsScreenLanguageAutomatic");
}

bool SettingsScreenState::hasAccount() const {
    return App().account.has_value();
}

QString SettingsScreenState::headerTitle() const {
    const bool pro = App().account && App().account->canUpgradeToPro;
    return loc(pro ? "SettingsScreenHeaderTitlePro" : "SettingsScreenHeaderTitle");
}

QList<SettingsScreenState::SettingsRowView> SettingsScreenState::rowViews() const {
    QList<SettingsRowView> views;
    if (!App().account) return views;
    const Account &account = *App().account;
    char group = 0;
    for (const SettingsRowSpec &spec : settingsRowTable()) {
        if (!spec.shown(account)) continue;
        SettingsRowView view{.row = spec.row,
                             .title = loc(spec.titleKey),
                             .icon =
                                 spec.icon ? QStringLiteral("qrc:/assets/images/") + spec.icon : QString(),
                             .iconSize = spec.iconSize,
                             .trailing = spec.trailing,
                             .value = {},
                             .startsGroup = group != 0 && spec.group != group};
        group = spec.group;
        switch (spec.row) {
        case SettingsRow::ShowConnectionStats:
            view.checked = m_showConnectionStats;
            break;
        case SettingsRow::GlobalRouting:
            view.checked = m_globalRouting;
            view.enabled = App().isDisconnected();
            break;
        case SettingsRow::DNS:
            view.value = dnsSummary(App().dnsMode, App().primaryDNS, App().secondaryDNS);
            break;
        case SettingsRow::LaunchAtLogin:
            view.checked = Autostart().isEnabled();
            break;
        case SettingsRow::Notifications:
            view.checked = App().appSettings->isShowNotifications();
            break;
        case SettingsRow::DisallowApps:
            view.value = appCountText(App().appSettings->getDisallowAppList());
            break;
        case SettingsRow::AccountDetails:
            view.value = account.username.value_or(QString());
            break;
        case SettingsRow::Language:
            view.value = selectedLanguageName();
            break;
        default:
            break;
        }
        views << view;
    }
    return views;
}

QString SettingsScreenState::versionText() const {
    if (!m_versionShown) return QStringLiteral("1.0");
    const PackageInfo &package = App().packageInfo;
    return fillPlaceholders(loc("SettingsScreenVersionTemplate"), {package.version, package.buildNumber});
}

bool SettingsScreenState::isDevelopmentMode() const {
    return App().getAppMode() == developmentMode;
}

void SettingsScreenState::rowPressed(int row) {
    if (m_pressedRow == row) return;
    m_pressedRow = row;
    emit pressedRowChanged();
}

void SettingsScreenState::rowReleased() {
    rowPressed(-1);
}

void SettingsScreenState::rowTapped(int row) {
    if (!isShown()) return;
    switch (static_cast<SettingsRow>(row)) {
    case SettingsRow::DNS:
        runDetached(openDNS(), lcUi());
        break;
    case SettingsRow::DisallowApps:
        runDetached(openDisallowedApps(), lcUi());
        break;
    case SettingsRow::AccountDetails:
        runDetached(pushAndRebuild(QStringLiteral("/account")), lcUi());
        break;
    case SettingsRow::SocksPort:
        runDetached(pushAndRebuild(QStringLiteral("/settings/socksport")), lcUi());
        break;
    case SettingsRow::BindReferralCode:
        runDetached(pushAndRebuild(QStringLiteral("/settings/bindreferrer")), lcUi());
        break;
    case SettingsRow::Affiliate:
        runDetached(pushAndRebuild(QStringLiteral("/affiliate")), lcUi());
        break;
    case SettingsRow::CustomerSupport:
        runDetached(App().showSupportChat(), lcUi());
        break;
    case SettingsRow::Logs:
        runDetached(pushAndRebuild(QStringLiteral("/logs")), lcUi());
        break;
    case SettingsRow::Language:
        runDetached(pushAndRebuild(QStringLiteral("/language")), lcUi());
        break;
    case SettingsRow::ShareApp:
        runDetached(shareApp(), lcUi());
        break;
    case SettingsRow::TermsOfService:
        openLegalPage(QStringLiteral("/tos/"));
        break;
    case SettingsRow::PrivacyPolicy:
        openLegalPage(QStringLiteral("/privacypolicy/"));
        break;
    case SettingsRow::Logout:
        runDetached(logOut(), lcUi());
        break;
    case SettingsRow::ShowConnectionStats:
    case SettingsRow::GlobalRouting:
    case SettingsRow::LaunchAtLogin:
    case SettingsRow::Notifications:
        break; // their switches act
    }
}

void SettingsScreenState::switchToggled(int row, bool on) {
    switch (static_cast<SettingsRow>(row)) {
    case SettingsRow::ShowConnectionStats:
        m_showConnectionStats = on;
        rebuild();
        runDetached(App().appSettings->setShowVpnStats(on), lcUi());
        break;
    case SettingsRow::GlobalRouting:
        // A switch drawn as movable a moment ago may meet a connection that has just come up.
        if (!App().isDisconnected()) {
            rebuild();
            break;
        }
        m_globalRouting = on;
        rebuild();
        runDetached(App().appSettings->setGlobalRoutingMode(on), lcUi());
        break;
    case SettingsRow::LaunchAtLogin:
        // The switch shows the file as it is afterwards, also when it could not be changed.
        Autostart().setEnabled(on);
        rebuild();
        break;
    case SettingsRow::Notifications:
        runDetached(App().appSettings->setShowNotifications(on), lcUi());
        rebuild();
        break;
    default:
        break;
    }
}

void SettingsScreenState::versionTapped() {
    runDetached(countVersionTap(), lcUi());
}

QCoro::Task<> SettingsScreenState::openDNS() {
    return pushAndRebuild(QStringLiteral("/dns"));
}

QCoro::Task<> SettingsScreenState::openDisallowedApps() {
    const AppListArguments arguments{.title = QStringLiteral("Select disallowed apps"),
                                     .selectedPackages = App().appSettings->getDisallowAppList()};
    const QVariant result =
        co_await whileShown(navigator().pushNamed(QStringLiteral("/apps"), QVariant::fromValue(arguments)));
    // Cancelling returns nothing: the stored list stays.
    if (result.typeId() == QMetaType::QStringList) {
        const QStringList chosen = result.toStringList();
        co_await whileShown(App().appSettings->setDisallowAppList(chosen));
    }
    rebuild();
}

QCoro::Task<> SettingsScreenState::logOut() {
    try {
        co_await whileShown(App().logout());
    } catch (const std::exception &error) {
        // The screen stays as it is: the user may try again.
        qCWarning(lcUi).noquote() << "Log out failed:" << error.what();
        co_return;
    }
    navigator().replaceAll(QStringLiteral("/"));
}

QCoro::Task<> SettingsScreenState::shareApp() {
    // A desktop has no share sheet: the share text goes to the clipboard, confirmed by a short notice.
    const QString text = App().account ? App().account->shareAppText.value_or(QString()) : QString();
    if (text.isEmpty() || !QGuiApplication::clipboard()) co_return;
    QGuiApplication::clipboard()->setText(text);
    m_shareNoticeShown = true;
    emit shareNoticeShownChanged();
    co_await whileShown(clock().sleep(timings().shareNoticeDuration));
    m_shareNoticeShown = false;
    emit shareNoticeShownChanged();
}

QCoro::Task<> SettingsScreenState::countVersionTap() {
    if (++m_versionTapCount < versionTapsToToggle) co_return;
    m_versionTapCount = 0;
    const bool enable = App().getAppMode() != developmentMode;
    App().setAppMode(enable ? developmentMode : productionMode);
    rebuild();
    co_await showSuccessDialog(enable ? QStringLiteral("Development Mode is now enabled")
                                      : QStringLiteral("Development Mode is now disabled"));
}

void SettingsScreenState::afterFirstFrame() {
    m_versionShown = true;
    rebuild();
}

void SettingsScreenState::routeUncovered() {
    // The account shown (name, PRO and referral flags) may have changed on the screen above.
    runDetached(App().updateAccount(), lcUi());
}

QCoro::Task<> SettingsScreenState::pushAndRebuild(QString route) {
    co_await whileShown(navigator().pushNamed(route));
    rebuild();
}

void SettingsScreenState::openLegalPage(const QString &path) {
    urlOpener().open(webPage(path));
}

void SettingsScreenState::rebuild() {
    QList<SettingsRow> shown;
    m_views.clear();
    for (const SettingsRowView &view : rowViews()) {
        shown << view.row;
        m_views.insert(view.row, view);
    }
    if (shown == m_rows.rows())
        m_rows.refresh();
    else
        m_rows.setRows(shown);
    emit rebuilt();
}

} // namespace ostrel
