/*
 * Maps locales to catalogues. resolution() decides what a device request becomes, and
 * catalogueFor() which catalogue serves a locale. load() records the choice in the shared
 * CatalogueSelection.
 */
#include "i18n/generated_localizations_delegate.h"

#include "i18n/catalogue.h"

namespace ostrel {

const QList<Locale> &GeneratedLocalizationsDelegate::supportedLocales() {
    static const QList<Locale> locales{Locale("en", "US"), Locale("ru", "RU"), Locale("zh", "CN"),
                                       Locale("zh", "TW"), Locale("ja", "JP"), Locale("ko", "KR")};
    return locales;
}

bool GeneratedLocalizationsDelegate::isSupported(const std::optional<Locale> &locale) {
    if (!locale) return false;
    const auto &supported = supportedLocales();
    return std::any_of(supported.begin(), supported.end(), [&](const Locale &candidate) {
        // Only the language is compared, so a locale with language "en" and any country is
        // supported.
        return candidate.languageCode() == locale->languageCode();
    });
}

GeneratedLocalizationsDelegate::ResolutionCallback
GeneratedLocalizationsDelegate::resolution(const Locale &fallback) {
    return [fallback](const std::optional<Locale> &requested, const QList<Locale> &) {
        // The passed supported list is not read.
        return isSupported(requested) ? *requested : fallback;
    };
}

const Catalogue &GeneratedLocalizationsDelegate::catalogueFor(const Locale &locale) {
    // An exact match of locale.toString() against a catalogue's code comes first. Otherwise the
    // table maps a language, sending "zh" to zh_CN.
    if (const Catalogue *exact = Catalogue::byLocaleCode(locale.toString())) return *exact;
    static const QHash<QString, QString> catalogueOfLanguage{
        {"en", "en_US"}, {"ru", "ru_RU"}, {"zh", "zh_CN"}, {"ja", "ja_JP"}, {"ko", "ko_KR"}};
    const Catalogue *byLanguage = Catalogue::byLocaleCode(catalogueOfLanguage.value(locale.languageCode()));
    // English answers when no catalogue was found.
    return byLanguage ? *byLanguage : Catalogue::english();
}

const Catalogue &GeneratedLocalizationsDelegate::load(const Locale &locale) {
    // A locale chosen earlier wins over the argument; the reload flag is cleared on every call.
    if (!m_selection.locale) m_selection.locale = locale;
    m_selection.shouldReload = false;
    return catalogueFor(*m_selection.locale);
}

} // namespace ostrel
