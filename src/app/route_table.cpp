/*
 * Looks route names up in a fixed table and turns an entry into the qrc URL of its screen's QML
 * file, or of the placeholder page when that resource does not exist. hasScreen and pageUrl both
 * check the resource file, so adding the QML file alone switches a route from the placeholder to
 * its screen.
 */
#include "app/route_table.h"

#include "platform/logging.h"

#include <QFile>

namespace ostrel {

namespace {

// Kept without a scheme: QFile reads the ":/" form directly, and URLs get "qrc" put in front,
// giving "qrc:/qt/qml/Ostrel/".
const QString qmlRoot = QStringLiteral(":/qt/qml/Ostrel/");

// Linear scan in table order; the first exact, case-sensitive match wins, and null when none
// matches.
const RouteEntry *find(const QString &name) {
    for (const RouteEntry &entry : RouteTable::entries())
        if (entry.name == name) return &entry;
    return nullptr;
}

// For "/login" this gives ":/qt/qml/Ostrel/screens/auth/LoginScreen.qml".
QString screenFile(const RouteEntry &entry) {
    return qmlRoot + "screens/" + entry.screen + ".qml";
}

} // namespace

const QList<RouteEntry> &RouteTable::entries() {
    // "/annonuncement" is spelled with an extra "n" on purpose: every caller uses that string.
    static const QList<RouteEntry> table = {
        {"/", "start/SplashScreen"},
        {"/login", "auth/LoginScreen"},
        {"/forgotPassword", "auth/ForgotPasswordScreen"},
        {"/main", "connect/MainScreen"},
        {"/purchase", "purchase/PurchaseScreen"},
        {"/nodes", "connect/NodeListScreen"},
        {"/settings", "settings/SettingsScreen"},
        {"/language", "settings/LanguageScreen"},
        {"/theme", "settings/ThemeScreen"},
        {"/account", "account/AccountScreen"},
        {"/changePassword", "account/ChangePasswordScreen"},
        {"/signup", "auth/SignupScreen"},
        {"/annonuncement", "start/AnnouncementScreen"},
        {"/settings/bindreferrer", "account/BindReferralCodeScreen"},
        {"/affiliate", "affiliate/AffiliateScreen"},
        {"/affiliateFree", "affiliate/AffiliateFreeScreen"},
        {"/affiliate/balance", "affiliate/AffiliateBalanceScreen"},
        {"/affiliate/agent_details", "affiliate/AffiliateAgentDetailsScreen"},
        {"/affiliate/commission_history", "affiliate/AffiliateCommissionHistoryScreen"},
        {"/affiliate/payout_history", "affiliate/AffiliatePayoutHistoryScreen"},
        {"/affiliate/payout", "affiliate/AffiliatePayoutScreen"},
        {"/account/customize_referral_code", "account/CustomizeReferralCodeScreen"},
        {"/ad", "start/AdScreen"},
        {"/settings/socksport", "settings/SocksPortScreen"},
        {"/dns", "settings/DNSScreen"},
        {"/apps", "settings/AppListScreen"},
        {"/logs", "logs/LogScreen"},
    };
    return table;
}

bool RouteTable::contains(const QString &name) {
    return find(name) != nullptr;
}

bool RouteTable::hasScreen(const QString &name) {
    const RouteEntry *entry = find(name);
    // False both for an unknown name and for a known route whose screen file is absent.
    return entry && QFile::exists(screenFile(*entry));
}

QUrl RouteTable::placeholderUrl() {
    return QUrl("qrc" + qmlRoot + "app/RoutePlaceholder.qml");
}

QUrl RouteTable::pageUrl(const QString &name) {
    const RouteEntry *entry = find(name);
    // An unknown name gives an empty URL, never the placeholder.
    if (!entry) return {};
    if (QFile::exists(screenFile(*entry))) return QUrl("qrc" + screenFile(*entry));
    return placeholderUrl();
}

} // namespace ostrel
