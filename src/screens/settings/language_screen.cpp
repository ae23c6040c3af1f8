/*
 * Lists the six fixed interface languages, marks the row of the stored locale, and on a tap hands
 * the locale to the facade before moving the mark. The held-down row is kept apart from the choice
 * and is signalled only when it changes.
 */
#include "screens/settings/language_screen.h"

#include "app/app.h"

namespace ostrel {

const QList<LanguageScreenState::LanguageItem> &LanguageScreenState::languageItems() {
    // Both Chinese rows show the same flag.
    static const QList<LanguageItem> items = {
        {"cn.png", QStringLiteral("简体中文"), "Simplified Chinese", Locale("zh", "CN")},
        {"cn.png", QStringLiteral("繁體中文"), "Traditional Chinese", Locale("zh", "TW")},
        {"jp.png", QStringLiteral("にほんご"), "Japanese", Locale("ja", "JP")},
        {"kr.png", QStringLiteral("한국어"), "Korean", Locale("ko", "KR")},
        {"us.png", "English", "English", Locale("en", "US")},
        {"ru.png", QStringLiteral("Русский"), "Russian", Locale("ru", "RU")},
    };
    return items;
}

std::optional<int> LanguageScreenState::rowOf(const std::optional<Locale> &locale) {
    if (!locale) return std::nullopt;
    for (int i = 0; i < languageItems().size(); ++i) {
        const Locale &row = languageItems().at(i).locale;
        // Only language and country codes are compared; a stored locale outside the table, such as
        // German, marks no row.
        if (row.languageCode() == locale->languageCode() && row.countryCode() == locale->countryCode())
            return i;
    }
    return std::nullopt;
}

LanguageScreenState::LanguageScreenState(QObject *parent)
    : BaseState(parent), m_chosen(rowOf(App().getSelectedLocale())) {
    m_rows.setRows(languageItems());
}

void LanguageScreenState::rowTapped(int index) {
    // Indexes outside the table are ignored, so nothing is applied and the mark stays.
    if (index < 0 || index >= languageItems().size()) return;
    App().changeLocale(languageItems().at(index).locale);
    m_chosen = index;
    m_rows.refresh();
}

void LanguageScreenState::rowPressed(int index) {
    // Pressing the same row again emits nothing, and a release with nothing pressed emits nothing
    // either.
    if (m_pressedIndex == index) return;
    m_pressedIndex = index;
    emit pressedIndexChanged();
}

void LanguageScreenState::rowReleased() {
    rowPressed(-1);
}

} // namespace ostrel
