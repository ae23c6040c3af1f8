#pragma once
// Every key of the settings store in one table: its stored name, the kind of its value, the default a read
// answers when the key is absent, and whether it is a secret.

#include <QString>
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

namespace settingKeys {

using enum SettingKind;
// clang-format off
//                                  stored name                                   kind      default when absent                     sensitive
inline const SettingKey Version                    {QStringLiteral("Version"),                    Integer,  0};
inline const SettingKey UniqueIdentifier           {QStringLiteral("UniqueIdentifier"),           Text,     {}};
inline const SettingKey AccessToken                {QStringLiteral("AccessToken"),                Text,     {},                          true};
inline const SettingKey RefreshToken               {QStringLiteral("RefreshToken"),               Text,     {},                          true};
inline const SettingKey Account                    {QStringLiteral("Account"),                    Record,   {}};
inline const SettingKey SelectedNode               {QStringLiteral("SelectedNode"),               Record,   {}};
inline const SettingKey DNSMode                    {QStringLiteral("DNSMode"),                    Text,     QStringLiteral("DNSMode.TCP_Fallback")};
inline const SettingKey PrimaryDNS                 {QStringLiteral("PrimaryDNS"),                 Text,     QStringLiteral("8.8.8.8")};
inline const SettingKey IsPrimaryDNSOverVPN        {QStringLiteral("IsPrimaryDNSOverVPN"),        Boolean,  true};
inline const SettingKey SecondaryDNS               {QStringLiteral("SecondaryDNS"),               Text,     QStringLiteral("8.8.4.4")};
inline const SettingKey IsSecondaryDNSOverVPN      {QStringLiteral("IsSecondaryDNSOverVPN"),      Boolean,  true};
inline const SettingKey SOCKS4Port                 {QStringLiteral("SOCKS4Port"),                 Integer,  1081};
inline const SettingKey SOCKS5Port                 {QStringLiteral("SOCKS5Port"),                 Integer,  1080};
inline const SettingKey IsGlobalRoutingMode        {QStringLiteral("IsGlobalRoutingMode"),        Boolean,  false};
inline const SettingKey IsShowVpnStats             {QStringLiteral("IsShowVpnStats"),             Boolean,  false};
inline const SettingKey AllowAppList               {QStringLiteral("AllowAppList"),               TextList, QStringList()};
inline const SettingKey DisallowAppList            {QStringLiteral("DisallowAppList"),            TextList, QStringList()};
inline const SettingKey LanguageCode               {QStringLiteral("LanguageCode"),               Text,     {}};
inline const SettingKey CountryCode                {QStringLiteral("CountryCode"),                Text,     {}};
inline const SettingKey SplashScreenAd             {QStringLiteral("SplashScreenAd"),             Record,   {}};
inline const SettingKey SplashScreenAdLastShowDate {QStringLiteral("SplashScreenAdLastShowDate"), Integer,  {}};
inline const SettingKey MainScreenText             {QStringLiteral("MainScreenText"),             Record,   {}};
inline const SettingKey AppUpdateData              {QStringLiteral("AppUpdateData"),              Record,   {}};
inline const SettingKey PushToken                  {QStringLiteral("PushToken"),                  Text,     {}};
// clang-format on

} // namespace settingKeys

} // namespace ostrel
