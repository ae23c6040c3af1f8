#pragma once
// Applies the language of the user interface: chooses the catalogue, installs its texts into the
// application (English beneath, so a key the language lacks shows English) together with Qt's own texts
// of that language (the edit menu's Copy, Paste, ...), re-evaluates the QML texts and tells listeners the
// new locale.
//
// Start-up: restoreChosenLocale(stored) when a choice is stored, then start() before any QML is loaded,
// then setEngine(&engine). A change of language: changeLocale(locale).

#include "i18n/generated_localizations_delegate.h"
#include "i18n/i18n.h"

#include <QObject>
#include <QPointer>
#include <memory>

class QQmlEngine;
class QTranslator;

namespace ostrel {

class LanguageSwitcher : public QObject {
    Q_OBJECT

public:
    explicit LanguageSwitcher(QObject *parent = nullptr);
    ~LanguageSwitcher() override;

    // The one switcher of the program, behind the I18n singleton of QML.
    static LanguageSwitcher &instance();

    // The locale used when the device asks for one the catalogue does not serve.
    static Locale fallbackLocale() { return Locale("en", "US"); }

    // A stored choice wins over the device's locale at the first load.
    void restoreChosenLocale(const Locale &chosen);
    // The first load: the device's locale, resolved, unless a choice was restored. Later device changes
    // are not followed.
    void start(const std::optional<Locale> &deviceLocale = Locale::system());
    // Switches every text to `locale` at once and emits localeChanged.
    void changeLocale(const Locale &locale);
    // The engine whose qsTrId bindings follow a change of language.
    void setEngine(QQmlEngine *engine);

    I18n &i18n() { return m_i18n; }
    const Catalogue &catalogue() const { return m_i18n.catalogue(); }
    // The locale the catalogue is loaded for; none before the first load.
    std::optional<Locale> locale() const { return m_selection.locale; }

signals:
    // The text form of the new locale ("zh_TW"), which the remote API is told from then on.
    void localeChanged(const QString &localeCode);

private:
    void apply(const Catalogue &catalogue);
    // Qt's own translation of its texts for the catalogue's language, when the system has one.
    std::unique_ptr<QTranslator> toolkitTexts(const Catalogue &catalogue) const;
    void uninstall();

    CatalogueSelection m_selection;
    GeneratedLocalizationsDelegate m_delegate{m_selection};
    I18n m_i18n;
    QList<QTranslator *> m_installed;
    std::unique_ptr<QTranslator> m_toolkitTexts;
    QPointer<QQmlEngine> m_engine;
};

} // namespace ostrel
