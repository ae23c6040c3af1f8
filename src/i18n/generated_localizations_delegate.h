#pragma once
// Chooses the catalogue for a locale: which device locales the catalogue serves, what a device locale
// resolves to, and which catalogue answers the chosen locale.

#include "i18n/locale.h"

#include <QList>
#include <functional>
#include <optional>

namespace ostrel {

class Catalogue;

// Which locale the catalogue is loaded for, and whether it must load again. Once a locale is chosen it
// stays until a change of language sets another one.
struct CatalogueSelection {
    std::optional<Locale> locale;
    bool shouldReload = false;
};

class GeneratedLocalizationsDelegate {
public:
    // Given the locale the device asks for (or none) and the supported list, which it ignores.
    using ResolutionCallback = std::function<Locale(const std::optional<Locale> &, const QList<Locale> &)>;

    explicit GeneratedLocalizationsDelegate(CatalogueSelection &selection) : m_selection(selection) {}

    // en_US, ru_RU, zh_CN, zh_TW, ja_JP, ko_KR.
    static const QList<Locale> &supportedLocales();
    // Any locale whose language is one of the supported ones, whatever its script or country.
    static bool isSupported(const std::optional<Locale> &locale);
    // A device locale that is supported is kept unchanged (en_GB stays en_GB); any other gives `fallback`.
    static ResolutionCallback resolution(const Locale &fallback);
    // The catalogue for a locale: by its whole text form first, then by its language, else English.
    static const Catalogue &catalogueFor(const Locale &locale);

    // Takes `locale` only when none is chosen yet, clears the reload flag and answers the chosen
    // locale's catalogue.
    const Catalogue &load(const Locale &locale);
    bool shouldReload() const { return m_selection.shouldReload; }

private:
    CatalogueSelection &m_selection;
};

} // namespace ostrel
