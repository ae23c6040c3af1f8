#pragma once
// The settings store: the client's only persistent state. A typed layer over the preferences (QSettings,
// which keeps an in-memory copy: every read is synchronous and sees every earlier write) and, for the two
// tokens of the signed-in account, over the credential store. The keys are listed in setting_keys.h.
//
// Writes marked "at once" change the in-memory copy and let QSettings persist it later; those that return
// a task complete once the preferences file has been written (QSettings::sync), and fail with
// PreferencesWriteError when it cannot be written (the value stays in the in-memory copy for this run).
// A stored value of the wrong kind (a file edited by hand) is logged and read as the key's default.
//
// Every key has a change signal, named after the property column of the key table (setting_keys.h):
// `primaryDNSChanged()`, `socks5PortChanged()`, ... It is emitted once the in-memory copy holds a
// different value (a write of the same value, or a removal of an absent key, emits nothing); the token
// signals are emitted when the credential store has been written.
//
//     connect(App().appSettings.get(), &AppSettings::isShowVpnStatsChanged, this, &SettingsState::reload);

#include "api/models/account.h"
#include "api/models/app_update_data.h"
#include "api/models/auth_data.h"
#include "api/models/main_screen_text.h"
#include "api/models/splash_screen_ad.h"
#include "api/models/vpn_node.h"
#include "app/setting_keys.h"
#include "app/theme_choice.h"
#include "i18n/locale.h"
#include "platform/credential_store.h"
#include "service/dns_mode.h"

#include <QCoroTask>
#include <QDateTime>
#include <QLocale>
#include <QObject>
#include <QRect>
#include <QSettings>
#include <QStringList>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>

namespace ostrel {

// The plain accessors, generated from this table as the keys and their signals are generated from the key
// table (setting_keys.h): a getter answers the stored value as `type` (a record: decoded from its JSON,
// throwing as fromJson does; an optional text: none when absent), a setter writes it (none removes the
// key) at once (AtOnce) or in a task that completes when the preferences file is written (Now). Accessors
// that carry a rule are written by hand in AppSettings (Hand); None: there is no such accessor.
// clang-format off
#define OSTREL_SETTING_ACCESSORS(X) \
/*  key                        type                           read    getter                     write   setter */ \
    X(Version,                   int,                           Plain,  getVersion,                Hand,   setVersion) \
    X(UniqueIdentifier,          std::optional<QString>,        Plain,  getUniqueIdentifier,       AtOnce, saveUniqueIdentifier) \
    X(Account,                   std::optional<Account>,        Plain,  getAccount,                AtOnce, saveAccount) \
    X(SelectedNode,              std::optional<VpnNode>,        Hand,   getSelectedNode,           AtOnce, saveSelectedNode) \
    X(PrimaryDNS,                QString,                       Plain,  getPrimaryDNS,             AtOnce, setPrimaryDNS) \
    X(SecondaryDNS,              QString,                       Plain,  getSecondaryDNS,           Now,    setSecondaryDNS) \
    X(IsPrimaryDNSOverVPN,       bool,                          Plain,  getIsPrimaryDNSOverVPN,    Now,    setIsPrimaryDNSOverVPN) \
    X(IsSecondaryDNSOverVPN,     bool,                          Plain,  getIsSecondaryDNSOverVPN,  Now,    setIsSecondaryDNSOverVPN) \
    X(SOCKS4Port,                int,                           Plain,  getSOCKS4Port,             AtOnce, setSOCKS4Port) \
    X(SOCKS5Port,                int,                           Plain,  getSOCKS5Port,             AtOnce, setSOCKS5Port) \
    X(IsGlobalRoutingMode,       bool,                          Plain,  isGlobalRoutingMode,       Now,    setGlobalRoutingMode) \
    X(IsShowVpnStats,            bool,                          Hand,   isShowVpnStats,            Now,    setShowVpnStats) \
    X(AllowAppList,              QStringList,                   Plain,  getAllowAppList,           None,   -) \
    X(DisallowAppList,           QStringList,                   Plain,  getDisallowAppList,        Now,    setDisallowAppList) \
    X(SplashScreenAd,            std::optional<SplashScreenAd>, Plain,  getSplashScreenAd,         Now,    saveSplashScreenAd) \
    X(MainScreenText,            std::optional<MainScreenText>, Plain,  getMainScreenText,         Now,    saveMainScreenText) \
    X(AppUpdateData,             std::optional<AppUpdateData>,  Plain,  getAppUpdateData,          Now,    saveAppUpdateData) \
    X(PushToken,                 std::optional<QString>,        Plain,  getLastPushToken,          None,   -) \
    X(IsShowNotifications,       bool,                          Plain,  isShowNotifications,       Now,    setShowNotifications) \
    X(IsTrayNoticeShown,         bool,                          Plain,  isTrayNoticeShown,         Hand,   setTrayNoticeShown) \
    X(FavouriteNodes,            QStringList,                   Plain,  getFavouriteNodes,         Now,    setFavouriteNodes) \
    X(IsNodeListSortedByLatency, bool,                          Plain,  isNodeListSortedByLatency, Now,    setNodeListSortedByLatency) \
    X(IsSystemProxyOn,           bool,                          Plain,  isSystemProxyOn,           Now,    setSystemProxyOn) \
    X(IsConnectAtStartOn,        bool,                          Plain,  isConnectAtStartOn,        Now,    setConnectAtStartOn) \
    X(IsReconnectOn,             bool,                          Plain,  isReconnectOn,             Now,    setReconnectOn)
// clang-format on

// The preferences file could not be written.
class PreferencesWriteError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class AppSettings : public QObject {
    Q_OBJECT

public:
    static constexpr int currentVersion = 46;

    // Neither is owned; both must outlive this object and its pending tasks.
    AppSettings(QSettings &preferences, CredentialStore &credentials, QObject *parent = nullptr);

    // The plain accessors of OSTREL_SETTING_ACCESSORS. FavouriteNodes: the id names of the regions the user
    // starred, in that order, also those the service no longer offers (a region coming back is a favourite
    // again). PushToken: the token last registered with the service. IsTrayNoticeShown: the user was told
    // that closing the window leaves the client in the tray. A record read throws when the stored text is
    // not JSON (nlohmann::json::parse_error) or the record rejects it (JsonTypeError); SplashScreenAd,
    // MainScreenText and AppUpdateData (except its "remindAfterDate") report such errors themselves and
    // answer none.
#define OSTREL_READ_Plain(key, type, getter)                                                                 \
    type getter() const {                                                                                    \
        return readAs<type>(settingKeys::key);                                                               \
    }
#define OSTREL_READ_Hand(key, type, getter)
#define OSTREL_WRITE_AtOnce(key, type, setter)                                                               \
    void setter(const type &value) {                                                                         \
        write(settingKeys::key, stored(value));                                                              \
    }
#define OSTREL_WRITE_Now(key, type, setter)                                                                  \
    QCoro::Task<> setter(type value) {                                                                       \
        return writeNow(settingKeys::key, stored(value));                                                    \
    }
#define OSTREL_WRITE_Hand(key, type, setter)
#define OSTREL_WRITE_None(key, type, setter)
#define OSTREL_SETTING_ACCESSOR(key, type, read, getter, write, setter)                                      \
    OSTREL_READ_##read(key, type, getter) OSTREL_WRITE_##write(key, type, setter)
    OSTREL_SETTING_ACCESSORS(OSTREL_SETTING_ACCESSOR)
#undef OSTREL_SETTING_ACCESSOR
#undef OSTREL_WRITE_None
#undef OSTREL_WRITE_Hand
#undef OSTREL_WRITE_Now
#undef OSTREL_WRITE_AtOnce
#undef OSTREL_READ_Hand
#undef OSTREL_READ_Plain

    // The app's preferences: the INI file Ostrel/Ostrel.conf in the user's configuration folder
    // ($XDG_CONFIG_HOME/Ostrel/Ostrel.conf on Linux).
    static std::unique_ptr<QSettings> openPreferences();

    // What the store reads and writes (the diagnostics export reads every key of it).
    const QSettings &preferences() const {
        return m_preferences;
    }

    // Run at start-up before any other read: a store older than currentVersion (a fresh one reads 0) is
    // cleared completely, tokens included, and then holds only "Version" = currentVersion.
    QCoro::Task<> migrate();

    // Writes currentVersion, at once.
    void setVersion();
    // Removes every key of the preferences and both tokens from the credential store.
    QCoro::Task<> clear();

    // Both tokens from the credential store (each none when not stored). Tokens that an earlier build
    // kept in the preferences are first copied to the credential store, and removed from the preferences
    // only when the store keeps them beyond this run (a keychain that failed does not).
    QCoro::Task<AuthData> getAuthData();
    // Writes both tokens to the credential store, or removes both entries for none (a token that is none
    // removes its entry). Starts at once; the task completes when the credential store is done.
    QCoro::Task<> saveAuthData(std::optional<AuthData> authData);

    // None also when the stored text is empty or only white space.
    std::optional<VpnNode> getSelectedNode() const;

    // TCP_Fallback when absent or empty; throws UnknownDNSModeError for a text that names no mode.
    DNSMode getDNSMode() const;
    void saveDNSMode(DNSMode mode);
    // Always false on iOS.
    bool isShowVpnStats() const;

    // The chosen interface locale, or none to follow the system's language.
    std::optional<QLocale> getUILocale() const;
    // The same as its stored codes: a language stored without a country keeps none (QLocale would guess
    // one: "zh" becomes China).
    std::optional<Locale> getUILocaleCodes() const;
    // Keeps the locale's language and country codes; a locale without a language (the C locale) removes
    // both, so that the interface follows the system again. At once.
    void saveUILocale(const QLocale &locale);
    // Keeps the codes as they are (a language alone keeps no country).
    void saveUILocale(const Locale &locale);

    // The palette the user chose; following the desktop when none is stored. At once.
    ThemeChoice getThemeChoice() const;
    void saveThemeChoice(ThemeChoice choice);

    // None when never shown (absent or 0).
    std::optional<QDateTime> getSplashScreenAdLastShowDate() const;
    QCoro::Task<> setSplashScreenAdLastShowDate(QDateTime date);

    // The user was told once that closing the window leaves the client in the tray.
    void setTrayNoticeShown();
    // The window's last place and size ("x,y,width,height"), or none; an unreadable text, or numbers
    // beyond any screen, read as none.
    std::optional<QRect> getWindowGeometry() const;
    void setWindowGeometry(const QRect &geometry);

signals:
#define OSTREL_SETTING_SIGNAL(name, property, kind, defaultValue, sensitive) void property##Changed();
    OSTREL_SETTINGS(OSTREL_SETTING_SIGNAL)
#undef OSTREL_SETTING_SIGNAL

private:
    template <typename T> struct IsOptional : std::false_type {};
    template <typename T> struct IsOptional<std::optional<T>> : std::true_type {};

    // The stored value converted to the key's kind, or the key's default (invalid for none).
    QVariant value(const SettingKey &key) const;
    // The stored value as T: an optional text, a record (none when absent), or a plain value.
    template <typename T> T readAs(const SettingKey &key) const {
        if constexpr (std::is_same_v<T, std::optional<QString>>)
            return text(key);
        else if constexpr (IsOptional<T>::value)
            return decodeRecord<typename T::value_type>(text(key));
        else
            return value(key).template value<T>();
    }
    // What write stores for `value`: a record as compact JSON text; invalid (removing the key) for none.
    template <typename T> static QVariant stored(const T &value) {
        if constexpr (std::is_same_v<T, std::optional<QString>>)
            return value ? QVariant(*value) : QVariant();
        else if constexpr (IsOptional<T>::value)
            return value ? QVariant(QString::fromStdString(value->toJson().dump())) : QVariant();
        else
            return QVariant::fromValue(value);
    }
    template <typename Record> static std::optional<Record> decodeRecord(const std::optional<QString> &text) {
        if (!text) return std::nullopt;
        Json json;
        try {
            json = Json::parse(text->toStdString());
        } catch (const Json::out_of_range &) {
            // A number beyond a double: no record holds it.
            throw JsonTypeError("stored record: a number out of range");
        }
        return Record::fromJson(json);
    }
    // Emits the change signal of `key`.
    void emitChanged(const SettingKey &key);
    std::optional<QString> text(const SettingKey &key) const;
    // Sets the key, or removes it for an invalid value. Throws std::logic_error for a sensitive key:
    // secrets never go to the preferences.
    void write(const SettingKey &key, const QVariant &value);
    // write, then persist; completes when the file is written.
    QCoro::Task<> writeNow(const SettingKey &key, QVariant value);
    // Writes the preferences file now; throws PreferencesWriteError when it cannot.
    void persist();
    // persist, for the writes nobody waits for: a failure is reported and logged.
    void persistOrReport();
    QCoro::Task<> moveTokensOutOfPreferences();

    QSettings &m_preferences;
    CredentialStore &m_credentials;
};

} // namespace ostrel
