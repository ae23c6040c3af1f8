/*
 * Parses and normalises interface locale tags without QLocale's filling of likely subtags. The
 * constructor maps outdated language and country codes to current ones and fixes their case.
 * fromSubtags() adds a title-cased script, and parse() splits a POSIX or BCP 47 tag into those
 * three parts. system() feeds the device's first interface language through parse(), and
 * toString() joins the kept parts with underscores.
 */
#include "i18n/locale.h"

#include <QLocale>
#include <QRegularExpression>

namespace ostrel {

namespace {

// The outdated codes still met on devices and in stored settings, with the codes that replaced them.
QString currentLanguageCode(const QString &code) {
    static const QHash<QString, QString> replaced{
        {"in", "id"}, {"iw", "he"}, {"ji", "yi"}, {"jw", "jv"}, {"mo", "ro"}};
    // Lower-cases before the lookup, so "IW" and "iw" both become "he". An unknown code comes back
    // lower-cased.
    const QString lower = code.toLower();
    return replaced.value(lower, lower);
}

QString currentCountryCode(const QString &code) {
    static const QHash<QString, QString> replaced{{"BU", "MM"}, {"DD", "DE"}, {"FX", "FR"},
                                                  {"TP", "TL"}, {"YD", "YE"}, {"ZR", "CD"}};
    const QString upper = code.toUpper();
    return replaced.value(upper, upper);
}

// Gives scripts the form "Hant": "HANT" becomes "Hant", and an empty code stays empty.
QString titleCase(const QString &code) {
    return code.left(1).toUpper() + code.mid(1).toLower();
}

bool isAlpha(QStringView part) {
    // Only ASCII letters count, since QChar::isLetter alone would also accept accented and
    // non-Latin letters.
    return std::all_of(part.begin(), part.end(), [](QChar c) { return c.isLetter() && c.unicode() < 128; });
}

bool isDigits(QStringView part) {
    return std::all_of(part.begin(), part.end(), [](QChar c) { return c.isDigit() && c.unicode() < 128; });
}

} // namespace

Locale::Locale(const QString &languageCode, const QString &countryCode)
    : m_languageCode(currentLanguageCode(languageCode)), m_countryCode(currentCountryCode(countryCode)) {}

Locale Locale::fromSubtags(const QString &languageCode, const QString &scriptCode,
                           const QString &countryCode) {
    Locale locale(languageCode, countryCode);
    locale.m_scriptCode = titleCase(scriptCode);
    return locale;
}

std::optional<Locale> Locale::parse(QStringView tag) {
    // A POSIX name may carry an encoding or a modifier ("de_DE.UTF-8", "sr_RS@latin"): neither names a part.
    const qsizetype end = tag.indexOf(QRegularExpression(QStringLiteral("[.@]")));
    const QList<QStringView> parts = tag.left(end < 0 ? tag.size() : end).split(QRegularExpression("[-_]"));
    const QStringView language = parts.first();
    // split always yields at least one part, so first() exists even for an empty tag, which then
    // fails the length check.
    if (language.size() < 2 || language.size() > 3 || !isAlpha(language)) return std::nullopt;

    QString script;
    QString country;
    // A four-letter part becomes the script only before any country, and the first two-letter or
    // three-digit part becomes the country. Other parts are dropped. "zh-Hant-TW" gives script
    // "Hant" and country "TW"; "es-419" gives country "419".
    for (QStringView part : parts.mid(1)) {
        if (script.isEmpty() && country.isEmpty() && part.size() == 4 && isAlpha(part))
            script = part.toString();
        else if (country.isEmpty() &&
                 ((part.size() == 2 && isAlpha(part)) || (part.size() == 3 && isDigits(part))))
            country = part.toString();
    }
    return fromSubtags(language.toString(), script, country);
}

std::optional<Locale> Locale::system() {
    const QLocale device = QLocale::system();
    if (device.language() == QLocale::C) return std::nullopt;
    // Falls back to the locale's name when the device lists no interface languages.
    return parse(device.uiLanguages().value(0, device.name()));
}

QString Locale::toString() const {
    QStringList parts{m_languageCode};
    if (!m_scriptCode.isEmpty()) parts << m_scriptCode;
    if (!m_countryCode.isEmpty()) parts << m_countryCode;
    return parts.join(u'_');
}

} // namespace ostrel
