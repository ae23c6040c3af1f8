#pragma once
// One language's texts. The six catalogues are constant and shared by the whole program; each answers a
// key with its own text and, for a key it does not translate, with the English text.

#include <QList>
#include <QString>
#include <memory>

class QTranslator;

namespace ostrel {

class Catalogue {
public:
    Catalogue(const Catalogue &) = delete;
    Catalogue &operator=(const Catalogue &) = delete;
    ~Catalogue();

    // en_US, ru_RU, zh_CN, zh_TW, ja_JP, ko_KR, in this order.
    static const QList<const Catalogue *> &all();
    // The English catalogue: the base every other one falls back to.
    static const Catalogue &english();
    // The catalogue whose own locale code is exactly `code`, or none.
    static const Catalogue *byLocaleCode(QStringView code);

    // Every key of the catalogue, in alphabetical order.
    static const QList<const char *> &keys();
    static bool isKey(const char *key);

    // The catalogue's own locale code, as its "LocaleCode" text gives it.
    QString localeCode() const;
    QString text(const char *key) const;
    // Whether this language has its own text for the key (English has one for every key).
    bool translates(const char *key) const;

    // The compiled texts of this language alone, for installing into the application.
    QTranslator *translator() const { return m_translator.get(); }

private:
    explicit Catalogue(const QString &code);

    std::unique_ptr<QTranslator> m_translator;
};

} // namespace ostrel
