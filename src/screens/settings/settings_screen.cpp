/*
 * Builds the settings list from one fixed table of row specifications: each spec decides whether
 * its row is shown for the account, fills the row's view (value, switch position, enabled, busy),
 * and handles a tap or a switch. rebuild runs every shown spec's read into m_views, which the list
 * model's roles look up by row, and replaces the model's rows only when the set of shown rows
 * changed. It runs after each switch, when a pushed screen closes, on account updates and on
 * connection-state changes, so the list follows the stored settings. The rest serves the footer:
 * the version text, the development-mode toggle after five version taps, log-out and sharing.
 */
#include "screens/settings/settings_screen.h"

#include "app/app.h"
#include "app/configuration.h"
#include "app/events.h"
#include "app/navigator.h"
#include "desktop/autostart.h"
#include "desktop/system_proxy_keeper.h"
#include "i18n/placeholders.h"
#include "platform/clock.h"
#include "platform/logging.h"
#include "platform/platform.h"
#include "platform/timings.h"
#include "platform/url_opener.h"
#include "screens/settings/app_list_screen.h"
#include "screens/settings/theme_screen.h"
#include "ui/dialogs.h"
#include "utils/detached_task.h"

#include <QClipboard>
#include <QGuiApplication>
#include <functional>

namespace ostrel {

namespace {

using SettingsRow = SettingsScreenState::SettingsRow;
using Trailing = SettingsScreenState::Trailing;

// The two values of the facade's app mode; isDevelopmentMode compares against the first.
const QString developmentMode = QStringLiteral("development");
const QString productionMode = QStringLiteral("production");
// Consecutive taps needed; the count resets after each toggle, so the fifth and tenth taps both
// flip the mode.
constexpr int versionTapsToToggle = 5;

// The default `shown` test of a spec; the field is a plain function pointer, so only captureless
// lambdas can replace it.
bool always(const Account &) {
    return true;
}

QString appCountText(const QStringList &apps) {
    // Example: three disallowed apps fill the count template with "3"; an empty list gives the
    // fixed none text.
    if (apps.isEmpty()) return BaseState::loc("SettingsScreenDisallowAppsNoneText");
    return fillPlaceholders(BaseState::loc("SettingsScreenDisallowAppsCountTemplate"),
                            {QString::number(apps.size())});
}

QString selectedLanguageName() {
    const std::optional<Locale> locale = App().getSelectedLocale();
    // With no stored locale, empty codes are passed, which languageName turns into the automatic
    // text.
    if (!locale) return SettingsScreenState::languageName({}, {});
    return SettingsScreenState::languageName(locale->languageCode(), locale->countryCode());
}

// The list's roles: each reads the row's view as the last rebuild left it.
std::vector<ListModel<SettingsRow>::Role>
rowRoles(const QHash<SettingsRow, SettingsScreenState::SettingsRowView> &views) {
    using View = SettingsScreenState::SettingsRowView;
    // Each role captures `views` by reference, so it reads m_views as the last rebuild filled it;
    // a row missing from the hash reads a default view.
    const auto role = [&views](QByteArray name, QVariant (*read)(const View &)) {
        return ListModel<SettingsRow>::Role{
            std::move(name), [&views, read](const SettingsRow &row) { return read(views.value(row)); }};
    };
    return {
        {"row", [](const SettingsRow &row) { return QVariant(int(row)); }},
        {"name",
         [](const SettingsRow &row) {
             // Exposes the enum key so QML can tell rows apart by name; a value with no key gives
             // an empty string.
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
        role("busy", [](const View &view) { return QVariant(view.busy); }),
        role("startsGroup", [](const View &view) { return QVariant(view.startsGroup); }),
    };
}

// The web site's page at `path` ("/tos/"), whether or not the configured address ends in "/".
QUrl webPage(const QString &path) {
    QString site = configuration().webSite;
    // Every trailing slash is dropped, so "/tos/" is joined with exactly one slash even when the
    // address ends in two.
    while (site.endsWith(u'/'))
        site.chop(1);
    return QUrl(site + path);
}

void openLegalPage(const QString &path) {
    urlOpener().open(webPage(path));
}

} // namespace

// One row of the list: its group, texts and picture, when it is shown, what it shows besides its title (a
// value, a switch's position), and what a tap on it (tappable rows) or its switch (switch rows) does.
struct SettingsScreenState::RowSpec {
    using Read =
        std::function<void(const SettingsScreenState &state, const Account &account, SettingsRowView &view)>;
    using Tap = std::function<void(SettingsScreenState &state)>;
    using Toggle = std::function<void(SettingsScreenState &state, bool on)>;

    // specOf returns the first spec with this row, so taps and switches reach that spec alone.
    SettingsRow row;
    // Only a change from the previous shown row's letter starts a group, so the letters need not
    // be in any order.
    char group;
    const char *titleKey;
    const char *icon = nullptr; // a picture of assets/images
    QSize iconSize = {};
    Trailing trailing = Trailing::Arrow;
    // Replaced by the rows that depend on the platform or the account.
    bool (*shown)(const Account &account) = always;
    // By default the view keeps only what rowViews copied from the spec: title, icon and trailing.
    Read read = [](const SettingsScreenState &, const Account &, SettingsRowView &) {};
    // Rows left with an empty tap or toggle ignore that input: callers test it before calling.
    Tap tap = {};
    Toggle toggle = {};
};

// The list in order. Groups are separated by a grey band; a group whose rows are all hidden vanishes.
const QList<SettingsScreenState::RowSpec> &SettingsScreenState::rowTable() {
    // A tap that opens `route` and reads the rows again when it closes.
    const auto opens = [](const char *route) -> RowSpec::Tap {
        // The route is a string literal, so the captured pointer stays valid for every later tap.
        return [route](SettingsScreenState &state) {
            runDetached(state.pushAndRebuild(QString::fromLatin1(route)), lcUi());
        };
    };
    // A switch kept in the settings store by `store`.
    const auto storesSwitch = [](QCoro::Task<> (AppSettings::*store)(bool)) -> RowSpec::Toggle {
        return [store](SettingsScreenState &state, bool on) {
            // rebuild runs right after the write starts, without waiting for it, and reads the
            // switch back from the store.
            runDetached((App().appSettings.get()->*store)(on), lcUi());
            state.rebuild();
        };
    };
    // A switch of every desktop system, kept in the settings store.
    const auto desktopSwitch = [storesSwitch](SettingsRow row, const char *titleKey,
                                              bool (AppSettings::*stored)() const,
                                              QCoro::Task<> (AppSettings::*store)(bool)) -> RowSpec {
        // Two AppSettings member pointers make one row: `stored` reads the switch at each rebuild,
        // `store` writes it on a toggle.
        return {
            .row = row,
            .group = 'L',
            .titleKey = titleKey,
            .trailing = Trailing::Switch,
            .shown = [](const Account &) { return isDesktop(); },
            .read = [stored](const SettingsScreenState &, const Account &,
                             SettingsRowView &view) { view.checked = (App().appSettings.get()->*stored)(); },
            .toggle = storesSwitch(store)};
    };
    // A tap that runs the state's `work`.
    const auto runs = [](QCoro::Task<> (SettingsScreenState::*work)()) -> RowSpec::Tap {
        return [work](SettingsScreenState &state) { runDetached((state.*work)(), lcUi()); };
    };
    // Built once as a function-local static, so no lambda may capture a particular screen; each
    // receives the state as its argument.
    static const QList<RowSpec> table = {
        {.row = SettingsRow::ShowConnectionStats,
         .group = 'A',
         .titleKey = "SettingsScreenShowConnectionStatsTitle",
         .trailing = Trailing::Switch,
         .shown = [](const Account &) { return platform() != Platform::IOS; },
         .read = [](const SettingsScreenState &state, const Account &,
                    SettingsRowView &view) { view.checked = state.m_showConnectionStats; },
         .toggle =
             [](SettingsScreenState &state, bool on) {
                 // The screen's copy changes before the store write starts, so the switch moves at
                 // once without reading the store back.
                 state.m_showConnectionStats = on;
                 state.rebuild();
                 runDetached(App().appSettings->setShowVpnStats(on), lcUi());
             }},
        {.row = SettingsRow::GlobalRouting,
         .group = 'A',
         .titleKey = "SettingsScreenGlobalRoutingModeTitle",
         .trailing = Trailing::Switch,
         .read =
             [](const SettingsScreenState &state, const Account &, SettingsRowView &view) {
                 view.checked = state.m_globalRouting;
                 // enabled also feeds the "movable" role, so QML cannot move the switch in any
                 // connection state but disconnected.
                 view.enabled = App().isDisconnected();
                 // Says why the switch does not move.
                 if (!view.enabled) view.value = loc("SettingsScreenGlobalRoutingLockedText");
             },
         .toggle =
             [](SettingsScreenState &state, bool on) {
                 // A switch drawn as movable a moment ago may meet a connection that has just come up.
                 if (!App().isDisconnected()) return state.rebuild();
                 state.m_globalRouting = on;
                 state.rebuild();
                 runDetached(App().appSettings->setGlobalRoutingMode(on), lcUi());
             }},
        {.row = SettingsRow::DNS,
         .group = 'A',
         .titleKey = "SettingsScreenDNSTitle",
         .read =
             [](const SettingsScreenState &, const Account &, SettingsRowView &view) {
                 // The mode title plus both addresses, refreshed when the DNS screen closes.
                 view.value = dnsSummary(App().dnsMode, App().primaryDNS, App().secondaryDNS);
             },
         .tap = runs(&SettingsScreenState::openDNS)},
        // The desktop's own: its start-up, its notifications and its light or dark style.
        {.row = SettingsRow::LaunchAtLogin,
         .group = 'L',
         .titleKey = "SettingsScreenLaunchAtLoginTitle",
         .trailing = Trailing::Switch,
         .shown = [](const Account &) { return Autostart::isSupported(); },
         .read = [](const SettingsScreenState &, const Account &,
                    SettingsRowView &view) { view.checked = Autostart().isEnabled(); },
         .toggle =
             [](SettingsScreenState &state, bool on) {
                 // The switch shows the file as it is afterwards, also when it could not be changed.
                 Autostart().setEnabled(on);
                 state.rebuild();
             }},
        desktopSwitch(SettingsRow::ConnectAtStart, "SettingsScreenConnectAtStartTitle",
                      &AppSettings::isConnectAtStartOn, &AppSettings::setConnectAtStartOn),
        desktopSwitch(SettingsRow::Reconnect, "SettingsScreenReconnectTitle", &AppSettings::isReconnectOn,
                      &AppSettings::setReconnectOn),
        // Where neither GNOME's nor KDE's settings are found, the switch says so and cannot be moved.
        {.row = SettingsRow::SystemProxy,
         .group = 'L',
         .titleKey = "SettingsScreenSystemProxyTitle",
         .trailing = Trailing::Switch,
         .shown = [](const Account &) { return platform() == Platform::Linux; },
         .read =
             [](const SettingsScreenState &, const Account &, SettingsRowView &view) {
                 view.enabled = systemProxyHasDesktop();
                 // A switch that cannot move always reads off, whatever the store holds.
                 view.checked = view.enabled && App().appSettings->isSystemProxyOn();
                 if (!view.enabled) view.value = loc("SettingsScreenSystemProxyNoDesktopText");
             },
         .toggle = storesSwitch(&AppSettings::setSystemProxyOn)},
        desktopSwitch(SettingsRow::Notifications, "SettingsScreenNotificationsTitle",
                      &AppSettings::isShowNotifications, &AppSettings::setShowNotifications),
        {.row = SettingsRow::Theme,
         .group = 'L',
         .titleKey = "SettingsScreenThemeTitle",
         .shown = [](const Account &) { return isDesktop(); },
         .read =
             [](const SettingsScreenState &, const Account &, SettingsRowView &view) {
                 // The theme choice's name, read again when the theme screen closes.
                 view.value = ThemeScreenState::choiceName(App().appSettings->getThemeChoice());
             },
         .tap = opens("/theme")},
        {.row = SettingsRow::DisallowApps,
         .group = 'B',
         .titleKey = "SettingsScreenDisallowAppsTitle",
         .shown = [](const Account &) { return platform() == Platform::Android; },
         .read =
             [](const SettingsScreenState &, const Account &, SettingsRowView &view) {
                 view.value = appCountText(App().appSettings->getDisallowAppList());
             },
         .tap = runs(&SettingsScreenState::openDisallowedApps)},
        {.row = SettingsRow::AccountDetails,
         .group = 'C',
         .titleKey = "SettingsScreenAccountDetailsTitle",
         .icon = "account.png",
         .iconSize = {20, 20},
         .read = [](const SettingsScreenState &, const Account &account,
                    SettingsRowView &view) { view.value = account.username.value_or(QString()); },
         .tap = opens("/account")},
        // Every desktop system runs the background service that offers the SOCKS ports.
        {.row = SettingsRow::SocksPort,
         .group = 'D',
         .titleKey = "SettingsScreenSOCKSPortsTitle",
         .icon = "affiliate.png",
         .iconSize = {20, 20},
         .shown = [](const Account &) { return isDesktop(); },
         .tap = opens("/settings/socksport")},
        {.row = SettingsRow::BindReferralCode,
         .group = 'D',
         .titleKey = "SettingsScreenBindReferralCodeTitle",
         .icon = "affiliate.png",
         .iconSize = {20, 20},
         .shown = [](const Account &account) { return account.canUpgradeToPro && account.canBindReferrer; },
         .tap = opens("/settings/bindreferrer")},
        {.row = SettingsRow::Affiliate,
         .group = 'D',
         .titleKey = "SettingsScreenAffiliateTitle",
         .icon = "affiliate.png",
         .iconSize = {20, 20},
         .shown = [](const Account &account) { return account.canUpgradeToPro; },
         .tap = opens("/affiliate")},
        {.row = SettingsRow::CustomerSupport,
         .group = 'D',
         .titleKey = "SettingsScreenCustomerSupportTitle",
         .icon = "email.png",
         .iconSize = {22, 20},
         .trailing = Trailing::ChatPicture,
         .tap = [](SettingsScreenState &) { runDetached(App().showSupportChat(), lcUi()); }},
        {.row = SettingsRow::Logs,
         .group = 'D',
         .titleKey = "SettingsScreenLogsTitle",
         .icon = "terms.png",
         .iconSize = {20, 24},
         .tap = opens("/logs")},
        {.row = SettingsRow::Language,
         .group = 'D',
         .titleKey = "SettingsScreenLanguageTitle",
         .icon = "language.png",
         .iconSize = {20, 20},
         .read = [](const SettingsScreenState &, const Account &,
                    SettingsRowView &view) { view.value = selectedLanguageName(); },
         .tap = opens("/language")},
        {.row = SettingsRow::ShareApp,
         .group = 'D',
         .titleKey = "SettingsScreenShareAppTitle",
         .icon = "share.png",
         .iconSize = {20, 20},
         .trailing = Trailing::ShareIcon,
         .tap = runs(&SettingsScreenState::shareApp)},
        {.row = SettingsRow::TermsOfService,
         .group = 'D',
         .titleKey = "SettingsScreenTermsTitle",
         .icon = "terms.png",
         .iconSize = {20, 24},
         .tap = [](SettingsScreenState &) { openLegalPage(QStringLiteral("/tos/")); }},
        {.row = SettingsRow::PrivacyPolicy,
         .group = 'D',
         .titleKey = "SettingsScreenPolicyTitle",
         .icon = "terms.png",
         .iconSize = {20, 24},
         .tap = [](SettingsScreenState &) { openLegalPage(QStringLiteral("/privacypolicy/")); }},
        {.row = SettingsRow::Logout,
         .group = 'E',
         .titleKey = "SettingsScreenLogOutTitle",
         .icon = "about.png",
         .iconSize = {24, 24},
         .trailing = Trailing::Nothing,
         .read = [](const SettingsScreenState &state, const Account &,
                    SettingsRowView &view) { view.busy = state.m_loggingOut; },
         .tap = runs(&SettingsScreenState::logOut)},
    };
    return table;
}

// A linear scan; an unknown row gives nullptr, which rowTapped and switchToggled ignore. A hidden
// row still finds its spec.
const SettingsScreenState::RowSpec *SettingsScreenState::specOf(int row) {
    for (const RowSpec &spec : rowTable())
        if (int(spec.row) == row) return &spec;
    return nullptr;
}

// The two switch copies are read from the store once here and then kept up by their toggles; the
// model's roles are given m_views by reference, so they read every later rebuild.
SettingsScreenState::SettingsScreenState(QObject *parent)
    : BaseState(parent), m_showConnectionStats(App().appSettings->isShowVpnStats()),
      m_globalRouting(App().appSettings->isGlobalRoutingMode()), m_rows(rowRoles(m_views)) {
    // Updates arriving while another screen covers this one are dropped; pushAndRebuild rebuilds
    // when that screen closes.
    m_accountUpdates = App().eventBus.on<AccountUpdatedEvent>(this, [this](const AccountUpdatedEvent &) {
        if (isShown()) rebuild();
    });
    // The global-routing switch can be moved only while disconnected: follow the connection.
    m_states = App().vpnService->stateStream().listen(this, [this](const VpnState &state) {
        // Repeated states are skipped so only a real change rebuilds; a state arriving while
        // hidden is neither stored nor drawn.
        if (!isShown() || m_connectionState == state) return;
        m_connectionState = state;
        rebuild();
    });
    // The rows exist before the first frame; the version details wait for afterFirstFrame.
    rebuild();
}

SettingsScreenState::~SettingsScreenState() = default;

QString SettingsScreenState::dnsSummary(DNSMode mode, const QString &primary, const QString &secondary) {
    // Any mode but TCP override is named as fallback.
    const char *modeKey =
        mode == DNSMode::TCP_Override ? "DNSScreenTCPOverrideMode" : "DNSScreenTCPFallbackMode";
    return loc(modeKey) + ", " + primary + " / " + secondary;
}

QString SettingsScreenState::languageName(const QString &languageCode, const QString &countryCode) {
    // Fixed English names: a user who cannot read the current language still finds their own.
    if (languageCode == u"en") return QStringLiteral("English");
    if (languageCode == u"ru") return QStringLiteral("Russian");
    // Only CN counts as simplified; zh with any other country code, or none, is named Traditional
    // Chinese.
    if (languageCode == u"zh")
        return countryCode == u"CN" ? QStringLiteral("Simplified Chinese")
                                    : QStringLiteral("Traditional Chinese");
    if (languageCode == u"ja") return QStringLiteral("Japanese");
    if (languageCode == u"ko") return QStringLiteral("Korean");
    // Any other language, and empty codes, give the automatic text.
    return loc("SettingsScreenLanguageAutomatic");
}

bool SettingsScreenState::hasAccount() const {
    return App().account.has_value();
}

QString SettingsScreenState::headerTitle() const {
    // Without an account the plain title is used.
    const bool pro = App().account && App().account->canUpgradeToPro;
    return loc(pro ? "SettingsScreenHeaderTitlePro" : "SettingsScreenHeaderTitle");
}

QList<SettingsScreenState::SettingsRowView> SettingsScreenState::rowViews() const {
    QList<SettingsRowView> views;
    // Without an account the list stays empty; an account update or connection change rebuilds it.
    if (!App().account) return views;
    const Account &account = *App().account;
    char group = 0;
    for (const RowSpec &spec : rowTable()) {
        if (!spec.shown(account)) continue;
        // startsGroup is true only when an earlier row was shown and its letter differs. Example:
        // shown groups A, A, L give false, false, true, so the first shown row never starts a
        // group.
        SettingsRowView view{.row = spec.row,
                             .title = loc(spec.titleKey),
                             .icon =
                                 spec.icon ? QStringLiteral("qrc:/assets/images/") + spec.icon : QString(),
                             .iconSize = spec.iconSize,
                             .trailing = spec.trailing,
                             .value = {},
                             .startsGroup = group != 0 && spec.group != group};
        // The letter tracks shown rows only, so a group whose rows are all hidden leaves no band
        // behind.
        group = spec.group;
        spec.read(*this, account, view);
        views << view;
    }
    return views;
}

QString SettingsScreenState::versionText() const {
    if (!m_versionShown) return QStringLiteral("1.0");
    const PackageInfo &package = App().packageInfo;
    // The template's two placeholders receive the version, then the build number.
    return fillPlaceholders(loc("SettingsScreenVersionTemplate"), {package.version, package.buildNumber});
}

bool SettingsScreenState::isDevelopmentMode() const {
    return App().getAppMode() == developmentMode;
}

void SettingsScreenState::rowPressed(int row) {
    // Repeated presses of one row emit nothing; a release with nothing pressed emits nothing
    // either.
    if (m_pressedRow == row) return;
    m_pressedRow = row;
    emit pressedRowChanged();
}

void SettingsScreenState::rowReleased() {
    rowPressed(-1);
}

void SettingsScreenState::rowTapped(int row) {
    // Unlike switchToggled, taps while the screen is not shown are ignored.
    if (!isShown()) return;
    const RowSpec *spec = specOf(row);
    if (spec && spec->tap) spec->tap(*this);
}

void SettingsScreenState::switchToggled(int row, bool on) {
    const RowSpec *spec = specOf(row);
    if (spec && spec->toggle) spec->toggle(*this, on);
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
        // The new list is stored before rebuild, so the count row reads it.
        co_await whileShown(App().appSettings->setDisallowAppList(chosen));
    }
    // Also reached after a cancel, which leaves the count as stored.
    rebuild();
}

QCoro::Task<> SettingsScreenState::logOut() {
    // The service may take seconds to stop the tunnel: the row shows that it is working meanwhile.
    if (m_loggingOut) co_return;
    m_loggingOut = true;
    rebuild();
    try {
        co_await whileShown(App().logout());
    } catch (const std::exception &error) {
        // The screen stays as it is: the user may try again.
        qCWarning(lcUi).noquote() << "Log out failed:" << error.what();
        m_loggingOut = false;
        rebuild();
        co_return;
    }
    // On success the whole route stack is replaced by "/", so no earlier screen can be returned
    // to.
    navigator().replaceAll(QStringLiteral("/"));
}

QCoro::Task<> SettingsScreenState::shareApp() {
    // A desktop has no share sheet: the share text goes to the clipboard, confirmed by a short notice.
    const QString text = App().account ? App().account->shareAppText.value_or(QString()) : QString();
    // With no account, no share text or no clipboard, nothing is copied and no notice shows.
    if (text.isEmpty() || !QGuiApplication::clipboard()) co_return;
    QGuiApplication::clipboard()->setText(text);
    m_shareNoticeShown = true;
    emit shareNoticeShownChanged();
    co_await whileShown(clock().sleep(timings().shareNoticeDuration));
    m_shareNoticeShown = false;
    emit shareNoticeShownChanged();
}

QCoro::Task<> SettingsScreenState::countVersionTap() {
    // Example: taps one to four only count; the fifth resets the count and flips the mode, to
    // development from anything else, to production from development.
    if (++m_versionTapCount < versionTapsToToggle) co_return;
    m_versionTapCount = 0;
    const bool enable = App().getAppMode() != developmentMode;
    App().setAppMode(enable ? developmentMode : productionMode);
    rebuild();
    co_await showSuccessDialog(enable ? QStringLiteral("Development Mode is now enabled")
                                      : QStringLiteral("Development Mode is now disabled"));
}

void SettingsScreenState::afterFirstFrame() {
    // From here on versionText gives the filled template; rebuild emits rebuilt for QML to read it
    // again.
    m_versionShown = true;
    rebuild();
}

void SettingsScreenState::routeUncovered() {
    // The account shown (name, PRO and referral flags) may have changed on the screen above.
    runDetached(App().updateAccount(), lcUi());
}

QCoro::Task<> SettingsScreenState::pushAndRebuild(QString route) {
    co_await whileShown(navigator().pushNamed(route));
    // Runs however the pushed screen closed, so a change made there shows on return.
    rebuild();
}

void SettingsScreenState::rebuild() {
    QList<SettingsRow> shown;
    // m_views is cleared and refilled before the model is touched, so every role reads the new
    // views.
    m_views.clear();
    for (const SettingsRowView &view : rowViews()) {
        shown << view.row;
        m_views.insert(view.row, view);
    }
    // The same rows in the same order are only redrawn; a row shown or hidden changes the list, so
    // setRows replaces it.
    if (shown == m_rows.rows())
        m_rows.refresh();
    else
        m_rows.setRows(shown);
    emit rebuilt();
}

} // namespace ostrel
