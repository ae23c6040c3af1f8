#pragma once
// Every key of the settings store in one table (OSTREL_SETTINGS below): its stored name, the kind of its
// value, the default a read answers when the key is absent, and whether it is a secret.

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace ostrel {

enum class SettingKind {
    Integer,
    Text,
    Boolean,
    TextList,
    Record, // a record's stored JSON form, as compact JSON text
};

struct SettingKey {
    QString name;
    SettingKind kind;
    QVariant defaultValue; // invalid: none
    // A secret: kept in the credential store, never in the preferences, never logged.
    bool sensitive = false;
};

// The table: one row per key. Columns: the key's stored name (also its C++ name), the property name whose
// `<property>Changed` signal AppSettings emits when the key is written or removed, the kind, the default a
// read answers when the key is absent (the only place a default is written), and whether it is a secret.
// Add a key here and it gets its constant settingKeys::<Name> and its change signal; a row in
// OSTREL_SETTING_ACCESSORS (app_settings.h) gives it its typed getter and setter, unless they carry a rule
// and are written by hand.
// clang-format off
#define OSTREL_SETTINGS(X) \
/*  stored name                 property                    kind      default when absent                     sensitive */ \
    X(Version,                    version,                    Integer,  0,                                      false) \
    X(UniqueIdentifier,           uniqueIdentifier,           Text,     {},                                     false) \
    X(AccessToken,                accessToken,                Text,     {},                                     true)  \
    X(RefreshToken,               refreshToken,               Text,     {},                                     true)  \
    X(Account,                    account,                    Record,   {},                                     false) \
    X(SelectedNode,               selectedNode,               Record,   {},                                     false) \
    X(DNSMode,                    dnsMode,                    Text,     QStringLiteral("DNSMode.TCP_Fallback"), false) \
    X(PrimaryDNS,                 primaryDNS,                 Text,     QStringLiteral("8.8.8.8"),              false) \
    X(IsPrimaryDNSOverVPN,        isPrimaryDNSOverVPN,        Boolean,  true,                                   false) \
    X(SecondaryDNS,               secondaryDNS,               Text,     QStringLiteral("8.8.4.4"),              false) \
    X(IsSecondaryDNSOverVPN,      isSecondaryDNSOverVPN,      Boolean,  true,                                   false) \
    X(SOCKS4Port,                 socks4Port,                 Integer,  1081,                                   false) \
    X(SOCKS5Port,                 socks5Port,                 Integer,  1080,                                   false) \
    X(IsGlobalRoutingMode,        isGlobalRoutingMode,        Boolean,  false,                                  false) \
    X(IsShowVpnStats,             isShowVpnStats,             Boolean,  false,                                  false) \
    X(AllowAppList,               allowAppList,               TextList, QStringList(),                          false) \
    X(DisallowAppList,            disallowAppList,            TextList, QStringList(),                          false) \
    X(LanguageCode,               languageCode,               Text,     {},                                     false) \
    X(CountryCode,                countryCode,                Text,     {},                                     false) \
    X(SplashScreenAd,             splashScreenAd,             Record,   {},                                     false) \
    X(SplashScreenAdLastShowDate, splashScreenAdLastShowDate, Integer,  {},                                     false) \
    X(MainScreenText,             mainScreenText,             Record,   {},                                     false) \
    X(AppUpdateData,              appUpdateData,              Record,   {},                                     false) \
    X(PushToken,                  pushToken,                  Text,     {},                                     false) \
    X(IsShowNotifications,        isShowNotifications,        Boolean,  true,                                   false) \
    X(IsTrayNoticeShown,          isTrayNoticeShown,          Boolean,  false,                                  false) \
    X(WindowGeometry,             windowGeometry,             Text,     {},                                     false) \
    X(FavouriteNodes,             favouriteNodes,             TextList, QStringList(),                          false) \
    X(IsNodeListSortedByLatency,  isNodeListSortedByLatency,  Boolean,  false,                                  false) \
    X(IsSystemProxyOn,            isSystemProxyOn,            Boolean,  false,                                  false) \
    X(IsConnectAtStartOn,         isConnectAtStartOn,         Boolean,  false,                                  false) \
    X(IsReconnectOn,              isReconnectOn,              Boolean,  true,                                   false) \
    X(ThemeChoice,                themeChoice,                Text,     {},                                     false)
// clang-format on

namespace settingKeys {

using enum SettingKind;
#define OSTREL_SETTING_KEY(name, property, kind, defaultValue, sensitive)                                    \
    inline const SettingKey name{QStringLiteral(#name), kind, defaultValue, sensitive};
OSTREL_SETTINGS(OSTREL_SETTING_KEY)
#undef OSTREL_SETTING_KEY

// Every key, in the table's order.
inline const QList<const SettingKey *> all{
#define OSTREL_SETTING_ADDRESS(name, ...) &name,
    OSTREL_SETTINGS(OSTREL_SETTING_ADDRESS)
#undef OSTREL_SETTING_ADDRESS
};

} // namespace settingKeys

} // namespace ostrel
