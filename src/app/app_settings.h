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

namespace ostrel {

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

    // The app's preferences: the INI file Ostrel/Ostrel.conf in the user's configuration folder
    // ($XDG_CONFIG_HOME/Ostrel/Ostrel.conf on Linux).
    static std::unique_ptr<QSettings> openPreferences();

    // What the store reads and writes (the diagnostics export reads every key of it).
    const QSettings &preferences() const { return m_preferences; }

    // Run at start-up before any other read: a store older than currentVersion (a fresh one reads 0) is
    // cleared completely, tokens included, and then holds only "Version" = currentVersion.
    QCoro::Task<> migrate();

    // 0 when absent or unreadable.
    int getVersion() const;
    // Writes currentVersion, at once.
    void setVersion();
    // Removes every key of the preferences and both tokens from the credential store.
    QCoro::Task<> clear();

    std::optional<QString> getUniqueIdentifier() const;
    void saveUniqueIdentifier(const QString &identifier);

    // Both tokens from the credential store (each none when not stored). Tokens that an earlier build
    // kept in the preferences are first copied to the credential store, and removed from the preferences
    // only when the store keeps them beyond this run (a keychain that failed does not).
    QCoro::Task<AuthData> getAuthData();
    // Writes both tokens to the credential store, or removes both entries for none (a token that is none
    // removes its entry). Starts at once; the task completes when the credential store is done.
    QCoro::Task<> saveAuthData(std::optional<AuthData> authData);

    // Record reads throw when the stored text is not JSON (nlohmann::json::parse_error) or the record
    // rejects it (JsonTypeError); SplashScreenAd, MainScreenText and AppUpdateData (except its
    // "remindAfterDate") report such errors themselves and answer none.
    std::optional<Account> getAccount() const;
    // None removes the key. At once.
    void saveAccount(const std::optional<Account> &account);
    // None also when the stored text is empty or only white space.
    std::optional<VpnNode> getSelectedNode() const;
    // None removes the key. At once.
    void saveSelectedNode(const std::optional<VpnNode> &node);

    // TCP_Fallback when absent or empty; throws UnknownDNSModeError for a text that names no mode.
    DNSMode getDNSMode() const;
    void saveDNSMode(DNSMode mode);
    QString getPrimaryDNS() const;
    QString getSecondaryDNS() const;
    void setPrimaryDNS(const QString &address);
    QCoro::Task<> setSecondaryDNS(QString address);
    bool getIsPrimaryDNSOverVPN() const;
    bool getIsSecondaryDNSOverVPN() const;
    QCoro::Task<> setIsPrimaryDNSOverVPN(bool overVpn);
    QCoro::Task<> setIsSecondaryDNSOverVPN(bool overVpn);

    int getSOCKS4Port() const;
    int getSOCKS5Port() const;
    void setSOCKS4Port(int port);
    void setSOCKS5Port(int port);

    bool isGlobalRoutingMode() const;
    QCoro::Task<> setGlobalRoutingMode(bool global);
    // Always false on iOS.
    bool isShowVpnStats() const;
    QCoro::Task<> setShowVpnStats(bool show);

    QStringList getAllowAppList() const;
    QStringList getDisallowAppList() const;
    QCoro::Task<> setDisallowAppList(QStringList applicationIds);

    // The chosen interface locale, or none to follow the system's language.
    std::optional<QLocale> getUILocale() const;
    // Keeps the locale's language and country codes; a locale without a language (the C locale) removes
    // both, so that the interface follows the system again. At once.
    void saveUILocale(const QLocale &locale);

    std::optional<SplashScreenAd> getSplashScreenAd() const;
    QCoro::Task<> saveSplashScreenAd(std::optional<SplashScreenAd> ad);
    // None when never shown (absent or 0).
    std::optional<QDateTime> getSplashScreenAdLastShowDate() const;
    QCoro::Task<> setSplashScreenAdLastShowDate(QDateTime date);

    std::optional<MainScreenText> getMainScreenText() const;
    QCoro::Task<> saveMainScreenText(std::optional<MainScreenText> text);

    std::optional<AppUpdateData> getAppUpdateData() const;
    QCoro::Task<> saveAppUpdateData(std::optional<AppUpdateData> update);

    // The id names of the regions the user starred, in the order they were starred. Id names the service
    // no longer offers stay, so that a region coming back is a favourite again.
    QStringList getFavouriteNodes() const;
    QCoro::Task<> setFavouriteNodes(QStringList idnames);
    // Whether the region list is ordered by latency rather than in the service's order.
    bool isNodeListSortedByLatency() const;
    QCoro::Task<> setNodeListSortedByLatency(bool sorted);

    // The push token last registered with the service.
    std::optional<QString> getLastPushToken() const;

    // Desktop notifications on changes of the connection.
    bool isShowNotifications() const;
    QCoro::Task<> setShowNotifications(bool show);
    // Whether the user was told once that closing the window leaves the client in the tray.
    bool isTrayNoticeShown() const;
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
    // The stored value converted to the key's kind, or the key's default (invalid for none).
    QVariant value(const SettingKey &key) const;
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
