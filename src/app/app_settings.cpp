/*
 * Implements the settings store: every read converts what QSettings holds to the key's kind and
 * falls back to the key's default, and every write compares the converted value before and after
 * so that a change signal is emitted only for a real change. `persist` flushes the file and
 * throws, while `persistOrReport` reports and logs instead. Migration clears a store older than
 * `currentVersion`, and the tokens live in the credential store, moved there once from the
 * preferences. The remaining methods add a rule to one key each: the DNS mode default, the window
 * geometry bounds, the locale codes, the palette and the ad date.
 */
#include "app/app_settings.h"

#include "platform/crash_reporter.h"
#include "platform/logging.h"
#include "platform/platform.h"

#include <QStandardPaths>
#include <stdexcept>

namespace ostrel {

namespace keys = settingKeys;

namespace {

// QSettings answers typed values for what was written in this run, but only texts for what it read from
// an INI file ("46", "true"; a list of one element is a plain text, an empty list an invalid value).
std::optional<QVariant> convertStored(const QVariant &stored, SettingKind kind) {
    const auto type = stored.typeId();
    const bool isText = type == QMetaType::QString || type == QMetaType::QByteArray;
    switch (kind) {
    case SettingKind::Integer: {
        // `toLongLong` would turn a stored `true` into 1 and report success, so booleans and lists
        // are refused here; the text "46" read from the file becomes the number 46.
        if (type == QMetaType::Bool || type == QMetaType::QStringList) return std::nullopt;
        bool ok = false;
        const qint64 number = stored.toLongLong(&ok);
        return ok ? std::optional<QVariant>(number) : std::nullopt;
    }
    case SettingKind::Boolean:
        if (type == QMetaType::Bool) return stored;
        // Only the exact texts are accepted, so "1" or "True" read as the wrong type and fall back
        // to the default.
        if (isText && stored.toString() == u"true") return true;
        if (isText && stored.toString() == u"false") return false;
        return std::nullopt;
    case SettingKind::Text:
    case SettingKind::Record:
        // A list never reads as a text, even when Qt could join it into one.
        if (type == QMetaType::QStringList || !stored.canConvert<QString>()) return std::nullopt;
        return stored.toString();
    case SettingKind::TextList:
        if (type == QMetaType::QStringList) return stored;
        // `value` calls this only for a present key, so an invalid value here is the empty list as
        // the INI file gives it back.
        if (!stored.isValid()) return QStringList();
        // A one-element list comes back from the file as plain text: "de" becomes {"de"}, and ""
        // becomes {}.
        if (isText) return stored.toString().isEmpty() ? QStringList() : QStringList{stored.toString()};
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace

AppSettings::AppSettings(QSettings &preferences, CredentialStore &credentials, QObject *parent)
    : QObject(parent), m_preferences(preferences), m_credentials(credentials) {}

std::unique_ptr<QSettings> AppSettings::openPreferences() {
    // An INI file on every system (not the registry or a property list), named as Linux names native
    // settings.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return std::make_unique<QSettings>(folder + QStringLiteral("/Ostrel/Ostrel.conf"), QSettings::IniFormat);
}

QVariant AppSettings::value(const SettingKey &key) const {
    // An absent key answers the default unconverted; that default is invalid for keys whose value
    // may be none.
    if (!m_preferences.contains(key.name)) return key.defaultValue;
    const auto converted = convertStored(m_preferences.value(key.name), key.kind);
    if (converted) return *converted;
    qCWarning(lcApp).noquote() << "The stored value of" << key.name
                               << "has the wrong type; using its default";
    return key.defaultValue;
}

std::optional<QString> AppSettings::text(const SettingKey &key) const {
    const QVariant stored = value(key);
    if (!stored.isValid()) return std::nullopt;
    return stored.toString();
}

void AppSettings::write(const SettingKey &key, const QVariant &value) {
    // The check comes before any read or write, so a sensitive key leaves the preferences
    // untouched.
    if (key.sensitive) throw std::logic_error(key.name.toStdString() + " belongs in the credential store");
    // Both sides of the comparison are converted values, so writing 46 over the stored text "46"
    // emits nothing.
    const QVariant before = this->value(key);
    if (value.isValid())
        m_preferences.setValue(key.name, value);
    else
        m_preferences.remove(key.name);
    // Removing an absent key compares the default with the default and emits nothing.
    if (this->value(key) != before) emitChanged(key);
}

void AppSettings::emitChanged(const SettingKey &key) {
// One address comparison per row of the key table: `key` must be one of the `settingKeys` objects
// themselves, since a copy matches no row and emits nothing.
#define OSTREL_SETTING_EMIT(name, property, kind, defaultValue, sensitive)                                   \
    if (&key == &keys::name) emit property##Changed();
    OSTREL_SETTINGS(OSTREL_SETTING_EMIT)
#undef OSTREL_SETTING_EMIT
}

QCoro::Task<> AppSettings::writeNow(const SettingKey &key, QVariant value) {
    // When `persist` throws, the value stays in memory and its signal has already been emitted;
    // the error reaches whoever awaits this task.
    write(key, value);
    persist();
    co_return;
}

void AppSettings::persist() {
    // `sync` writes the file and rereads it, and only then does `status` tell whether the write
    // failed.
    m_preferences.sync();
    if (m_preferences.status() != QSettings::NoError)
        throw PreferencesWriteError("Could not write the preferences file " +
                                    m_preferences.fileName().toStdString());
}

void AppSettings::persistOrReport() {
    try {
        persist();
    } catch (const PreferencesWriteError &error) {
        // The error is not rethrown, so the caller goes on as if the write had succeeded.
        crashReporter().captureException(error);
        qCWarning(lcApp).noquote() << error.what();
    }
}

// Migration

QCoro::Task<> AppSettings::migrate() {
    const int version = getVersion();
    // A fresh store reads 0, so it is always cleared; a store at 46 or later is left as it is.
    if (version >= currentVersion) co_return;
    qCInfo(lcApp) << "Discarding settings of version" << version;
    // A QCoro task runs at once up to its first wait, so the preferences are already empty when
    // `setVersion` writes. The final `persistOrReport` of `clear` then writes a file holding only
    // `Version`.
    auto clearing = clear();
    setVersion();
    co_await std::move(clearing);
}

void AppSettings::setVersion() {
    write(keys::Version, currentVersion);
}

QCoro::Task<> AppSettings::clear() {
    // The values before the clear are kept so that only keys whose converted value changes emit; a
    // key already at its default stays silent.
    QList<QVariant> before;
    for (const SettingKey *key : keys::all)
        before << value(*key);
    m_preferences.clear();
    for (qsizetype i = 0; i < keys::all.size(); ++i)
        if (value(*keys::all[i]) != before[i]) emitChanged(*keys::all[i]);
    // Both removals are started before either is awaited, so they run side by side.
    auto accessToken = m_credentials.remove(accessTokenEntry);
    auto refreshToken = m_credentials.remove(refreshTokenEntry);
    co_await std::move(accessToken);
    co_await std::move(refreshToken);
    // The token signals are emitted even when neither token was stored.
    emit accessTokenChanged();
    emit refreshTokenChanged();
    persistOrReport();
}

// Tokens

QCoro::Task<> AppSettings::moveTokensOutOfPreferences() {
    const SettingKey *tokenKeys[] = {&keys::AccessToken, &keys::RefreshToken};
    bool found = false;
    for (const SettingKey *key : tokenKeys) {
        if (!m_preferences.contains(key->name)) continue;
        found = true;
        if (const auto token = text(*key)) co_await m_credentials.write(key->name, *token);
    }
    // When neither token is in the preferences, which is the usual case, nothing is written.
    if (!found) co_return;
    if (!m_credentials.persists()) {
        // Held in memory only, the tokens would be lost at the end of this run: they stay where they were
        // until a keychain takes them (the store reported its failure).
        qCWarning(lcApp) << "The tokens of an earlier build stay in the preferences: no keychain took them";
        co_return;
    }
    // Both keys are removed, even when only one was present.
    for (const SettingKey *key : tokenKeys)
        m_preferences.remove(key->name);
    persistOrReport(); // the clear-text copies leave the file now
    qCInfo(lcApp) << "Moved the tokens of an earlier build to the credential store";
}

QCoro::Task<AuthData> AppSettings::getAuthData() {
    // The move runs first, so tokens left in the preferences by an earlier build are read back
    // from the credential store.
    co_await moveTokensOutOfPreferences();
    auto accessToken = m_credentials.read(accessTokenEntry);
    auto refreshToken = m_credentials.read(refreshTokenEntry);
    AuthData authData;
    authData.accessToken = co_await std::move(accessToken);
    authData.refreshToken = co_await std::move(refreshToken);
    co_return authData;
}

QCoro::Task<> AppSettings::saveAuthData(std::optional<AuthData> authData) {
    // For each token, a value writes its entry and none removes it.
    const auto save = [this](const QString &entry, const std::optional<QString> &token) {
        return token ? m_credentials.write(entry, *token) : m_credentials.remove(entry);
    };
    // None becomes an `AuthData` whose tokens are both none, which removes both entries.
    const AuthData tokens = authData.value_or(AuthData{});
    auto accessToken = save(accessTokenEntry, tokens.accessToken);
    auto refreshToken = save(refreshTokenEntry, tokens.refreshToken);
    co_await std::move(accessToken);
    co_await std::move(refreshToken);
    emit accessTokenChanged();
    emit refreshTokenChanged();
}

// Region, DNS, statistics, window

std::optional<VpnNode> AppSettings::getSelectedNode() const {
    const auto stored = text(keys::SelectedNode);
    // Blank text never reaches the JSON decoder; any other text is decoded and may throw.
    if (!stored || stored->trimmed().isEmpty()) return std::nullopt;
    return decodeRecord<VpnNode>(stored);
}

DNSMode AppSettings::getDNSMode() const {
    const QString stored = value(keys::DNSMode).toString();
    // An empty text gives the fallback mode here instead of reaching `dnsModeFromString`.
    return stored.isEmpty() ? DNSMode::TCP_Fallback : dnsModeFromString(stored);
}

void AppSettings::saveDNSMode(DNSMode mode) {
    write(keys::DNSMode, toText(mode));
}

bool AppSettings::isShowVpnStats() const {
    // On iOS the answer is false whatever is stored.
    return platform() != Platform::IOS && value(keys::IsShowVpnStats).toBool();
}

void AppSettings::setTrayNoticeShown() {
    write(keys::IsTrayNoticeShown, true);
}

std::optional<QRect> AppSettings::getWindowGeometry() const {
    // Far beyond any desktop, and far from where a rectangle's right or bottom edge overflows.
    constexpr int farthest = 1 << 20;
    const QStringList parts = value(keys::WindowGeometry).toString().split(u',');
    if (parts.size() != 4) return std::nullopt;
    int numbers[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        numbers[i] = parts[i].trimmed().toInt(&ok);
        if (!ok || numbers[i] < -farthest || numbers[i] > farthest) return std::nullopt;
    }
    const QRect geometry(numbers[0], numbers[1], numbers[2], numbers[3]);
    // A width or height of 0 or less is refused, so "0,0,0,600" reads as none.
    if (geometry.isEmpty()) return std::nullopt;
    return geometry;
}

void AppSettings::setWindowGeometry(const QRect &geometry) {
    // A quit with the window where it was writes nothing to the disk.
    if (getWindowGeometry() == geometry) return;
    write(keys::WindowGeometry, QStringLiteral("%1,%2,%3,%4")
                                    .arg(geometry.x())
                                    .arg(geometry.y())
                                    .arg(geometry.width())
                                    .arg(geometry.height()));
}

// Interface locale

std::optional<QLocale> AppSettings::getUILocale() const {
    const std::optional<Locale> codes = getUILocaleCodes();
    if (!codes) return std::nullopt;
    return QLocale(codes->toString());
}

std::optional<Locale> AppSettings::getUILocaleCodes() const {
    const auto language = text(keys::LanguageCode);
    const auto country = text(keys::CountryCode);
    // Each of the two keys must be present; one without the other reads as no choice.
    if (!language || !country) return std::nullopt;
    return Locale(*language, *country);
}

void AppSettings::saveUILocale(const QLocale &locale) {
    // The C locale and AnyLanguage both count as "no language".
    const bool hasLanguage = locale.language() != QLocale::C && locale.language() != QLocale::AnyLanguage;
    if (!hasLanguage) {
        // An invalid value removes each key, so both keys end up absent.
        write(keys::LanguageCode, {});
        write(keys::CountryCode, {});
        return;
    }
    saveUILocale(
        Locale(QLocale::languageToCode(locale.language()), QLocale::territoryToCode(locale.territory())));
}

void AppSettings::saveUILocale(const Locale &locale) {
    write(keys::LanguageCode, locale.languageCode());
    write(keys::CountryCode, locale.countryCode());
}

// Palette

ThemeChoice AppSettings::getThemeChoice() const {
    // An absent key passes the empty text to `themeChoiceFromText`.
    return themeChoiceFromText(text(keys::ThemeChoice).value_or(QString()));
}

void AppSettings::saveThemeChoice(ThemeChoice choice) {
    const QString stored = toText(choice);
    // A choice whose text is empty removes the key instead of storing "".
    write(keys::ThemeChoice, stored.isEmpty() ? QVariant() : QVariant(stored));
}

// Advertisement

std::optional<QDateTime> AppSettings::getSplashScreenAdLastShowDate() const {
    const qint64 milliseconds = value(keys::SplashScreenAdLastShowDate).toLongLong();
    // 0 is the default value, and it marks an ad that has never been shown.
    if (milliseconds == 0) return std::nullopt;
    return dateFromMilliseconds(milliseconds);
}

QCoro::Task<> AppSettings::setSplashScreenAdLastShowDate(QDateTime date) {
    // The file is written when the returned task completes.
    return writeNow(keys::SplashScreenAdLastShowDate, millisecondsOf(date));
}

} // namespace ostrel
