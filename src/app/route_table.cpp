#include "app/route_table.h"

#include "platform/logging.h"

#include <QFile>

namespace ostrel {

namespace {

const QString qmlRoot = QStringLiteral(":/qt/qml/Ostrel/");

const RouteEntry *find(const QString &name) {
    for (const RouteEntry &entry : RouteTable::entries())
        if (entry.name == name) return &entry;
    return nullptr;
}

QString screenFile(const RouteEntry &entry) {
    return qmlRoot + "screens/" + entry.screen + ".qml";
}

} // namespace

const QList<RouteEntry> &RouteTable::entries() {
    // "/annonuncement" is spelled with an extra "n" on purpose: every caller uses that string.
    static const QList<RouteEntry> table = {
        {"/", "SplashScreen"},
        {"/login", "LoginScreen"},
        {"/forgotPassword", "ForgotPasswordScreen"},
        {"/main", "MainScreen"},
        {"/purchase", "PurchaseScreen"},
        {"/nodes", "NodeListScreen"},
        {"/settings", "SettingsScreen"},
        {"/language", "LanguageScreen"},
        {"/account", "AccountScreen"},
        {"/changePassword", "ChangePasswordScreen"},
        {"/signup", "SignupScreen"},
        {"/annonuncement", "AnnouncementScreen"},
        {"/settings/bindreferrer", "BindReferralCodeScreen"},
        {"/affiliate", "AffiliateScreen"},
        {"/affiliateFree", "AffiliateFreeScreen"},
        {"/affiliate/balance", "AffiliateBalanceScreen"},
        {"/affiliate/agent_details", "AffiliateAgentDetailsScreen"},
        {"/affiliate/commission_history", "AffiliateCommissionHistoryScreen"},
        {"/affiliate/payout_history", "AffiliatePayoutHistoryScreen"},
        {"/affiliate/payout", "AffiliatePayoutScreen"},
        {"/account/customize_referral_code", "CustomizeReferralCodeScreen"},
        {"/ad", "AdScreen"},
        {"/settings/socksport", "SocksPortScreen"},
        {"/dns", "DNSScreen"},
        {"/apps", "AppListScreen"},
    };
    return table;
}

bool RouteTable::contains(const QString &name) {
    return find(name) != nullptr;
}

bool RouteTable::hasScreen(const QString &name) {
    const RouteEntry *entry = find(name);
    return entry && QFile::exists(screenFile(*entry));
}

QUrl RouteTable::placeholderUrl() {
    return QUrl("qrc" + qmlRoot + "app/RoutePlaceholder.qml");
}

QUrl RouteTable::pageUrl(const QString &name) {
    const RouteEntry *entry = find(name);
    if (!entry) return {};
    if (QFile::exists(screenFile(*entry))) return QUrl("qrc" + screenFile(*entry));
    return placeholderUrl();
}

} // namespace ostrel
