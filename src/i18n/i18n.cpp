/*
 * Keeps a pointer to the current catalogue and reads each key through it. setCatalogue swaps the
 * pointer and emits languageChanged, the notify signal of every text property, so QML bindings
 * read again. create() gives QML the instance the language switcher owns.
 */
#include "i18n/i18n.h"

#include "i18n/catalogue.h"
#include "i18n/language_switcher.h"
#include "i18n/placeholders.h"

namespace ostrel {

I18n::I18n(const Catalogue &catalogue, QObject *parent) : QObject(parent), m_catalogue(&catalogue) {}

I18n *I18n::create(QQmlEngine *, QJSEngine *) {
    I18n *i18n = &LanguageSwitcher::instance().i18n();
    // The switcher owns it and outlives every engine.
    QJSEngine::setObjectOwnership(i18n, QJSEngine::CppOwnership);
    return i18n;
}

QString I18n::fill(const QString &text, const QStringList &values) const {
    return fillPlaceholders(text, values);
}

void I18n::setCatalogue(const Catalogue &catalogue) {
    // Only the address is kept, so the catalogue must outlive this object.
    m_catalogue = &catalogue;
    emit languageChanged();
}

QString I18n::text(const char *key) const {
    return m_catalogue->text(key);
}

QString I18n::fillText(const char *key, const QStringList &values) const {
    // The port operations use this to put the port into their text.
    return fillPlaceholders(text(key), values);
}

} // namespace ostrel
