/*
 * Keeps the application's installed translators in step with one chosen catalogue. start() and
 * changeLocale() both load a catalogue through the delegate, which reads m_selection, and hand it
 * to apply(). apply() removes the previous translators and installs English, the catalogue's own
 * translator and Qt's toolkit translation. It then points m_i18n at the catalogue and retranslates
 * the QML engine if one was set. restoreChosenLocale() only records the choice and the reload flag
 * for the next load, and the destructor removes whatever is still installed while an application
 * exists.
 */
#include "i18n/language_switcher.h"

#include "i18n/catalogue.h"
#include "platform/logging.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QQmlEngine>
#include <QTranslator>

namespace ostrel {

LanguageSwitcher::LanguageSwitcher(QObject *parent) : QObject(parent), m_i18n(Catalogue::english()) {}

LanguageSwitcher::~LanguageSwitcher() {
    uninstall();
}

LanguageSwitcher &LanguageSwitcher::instance() {
    static LanguageSwitcher switcher;
    return switcher;
}

void LanguageSwitcher::restoreChosenLocale(const Locale &chosen) {
    m_selection.locale = chosen;
    m_selection.shouldReload = true;
}

void LanguageSwitcher::start(const std::optional<Locale> &deviceLocale) {
    const auto resolve = GeneratedLocalizationsDelegate::resolution(fallbackLocale());
    apply(m_delegate.load(resolve(deviceLocale, GeneratedLocalizationsDelegate::supportedLocales())));
}

void LanguageSwitcher::changeLocale(const Locale &locale) {
    m_selection.locale = locale;
    m_selection.shouldReload = true;
    apply(m_delegate.load(locale));
    emit localeChanged(locale.toString());
}

void LanguageSwitcher::setEngine(QQmlEngine *engine) {
    m_engine = engine;
}

// English goes in first so that it is searched last. A catalogue that is English itself is
// recognised by its address and is not added twice.
void LanguageSwitcher::apply(const Catalogue &catalogue) {
    uninstall();
    // The translator installed last is asked first: the language above English.
    m_installed << Catalogue::english().translator();
    if (&catalogue != &Catalogue::english()) m_installed << catalogue.translator();
    // Assigning here destroys the previous toolkit translator, which uninstall() above has already
    // removed from the application.
    m_toolkitTexts = toolkitTexts(catalogue);
    if (m_toolkitTexts) m_installed << m_toolkitTexts.get();
    for (QTranslator *translator : std::as_const(m_installed))
        QCoreApplication::installTranslator(translator);
    qCInfo(lcUi) << "Text catalogue" << catalogue.localeCode() << "for locale"
                 << (m_selection.locale ? m_selection.locale->toString() : QString());

    m_i18n.setCatalogue(catalogue);
    if (m_engine) m_engine->retranslate();
}

std::unique_ptr<QTranslator> LanguageSwitcher::toolkitTexts(const Catalogue &catalogue) const {
    const QLocale locale(catalogue.localeCode());
    // Qt's own texts are already English, so no toolkit translator is made and apply() installs
    // nothing extra.
    if (locale.language() == QLocale::English) return nullptr;
    auto translator = std::make_unique<QTranslator>();
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // Looks in Qt's translations folder for a "qtbase_" file matching the locale's interface
    // languages. A failed load is only logged.
    if (translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), folder)) return translator;
    qCWarning(lcUi) << "No Qt translation for" << catalogue.localeCode() << "in" << folder;
    return nullptr;
}

void LanguageSwitcher::uninstall() {
    // The process-wide switcher is destroyed after the application, which took its translators along.
    if (!QCoreApplication::instance()) return;
    for (QTranslator *translator : std::as_const(m_installed))
        QCoreApplication::removeTranslator(translator);
    m_installed.clear();
}

} // namespace ostrel
