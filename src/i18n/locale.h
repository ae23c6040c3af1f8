#pragma once
// A user-interface locale as the user or the device asks for it: a language code with an optional script
// and country, kept as given. QLocale cannot serve here: it fills in the likely script and country, so
// "zh_TW" and "zh_Hant_TW" would become the same locale, while the catalogue must tell them apart.

#include <QString>
#include <optional>

namespace ostrel {

class Locale {
public:
    explicit Locale(const QString &languageCode, const QString &countryCode = {});
    static Locale fromSubtags(const QString &languageCode, const QString &scriptCode,
                              const QString &countryCode);
    // Reads "zh_Hant_TW", "zh-TW", "en" or "de_DE.UTF-8"; none for a tag without a language code.
    static std::optional<Locale> parse(QStringView tag);
    // The locale the device asks for: the user's first interface language; none for the "C" locale.
    static std::optional<Locale> system();

    // Outdated codes are replaced by their current ones ("iw" by "he", "in" by "id", region "BU" by "MM").
    const QString &languageCode() const { return m_languageCode; }
    const QString &scriptCode() const { return m_scriptCode; }
    const QString &countryCode() const { return m_countryCode; }

    // Language, then script and country where present, joined by "_": "en_US", "zh_Hant_TW", "zh".
    QString toString() const;

    bool operator==(const Locale &other) const = default;

private:
    QString m_languageCode;
    QString m_scriptCode;
    QString m_countryCode;
};

} // namespace ostrel
