/*
 * Loads each language's compiled texts into a QTranslator from the resources and answers key
 * lookups, falling back to the English catalogue. The six catalogues are function-local statics
 * built on the first call to all(). keys() and isKey() come from the key list in i18n_keys.h. The
 * English catalogue uses a translator that turns a missing text for a known key into an empty one.
 */
#include "i18n/catalogue.h"

#include "i18n/i18n_keys.h"
#include "platform/logging.h"

#include <QSet>
#include <QTranslator>

namespace ostrel {

namespace {

const QString englishCode = QStringLiteral("en_US");

// lrelease leaves out empty texts, yet the English catalogue defines those keys as the empty text. Saying so
// here keeps a lookup of such a key from falling through to the key itself.
class EnglishTranslator : public QTranslator {
public:
    QString translate(const char *context, const char *sourceText, const char *disambiguation,
                      int n) const override {
        QString text = QTranslator::translate(context, sourceText, disambiguation, n);
        // Only lookups by text id, without a context, are changed.
        const bool textIdLookup = !context || !*context;
        // An empty string that is not null, since callers test isNull to tell a missing text.
        if (text.isNull() && textIdLookup && Catalogue::isKey(sourceText)) return QStringLiteral("");
        return text;
    }
};

} // namespace

Catalogue::Catalogue(const QString &code)
    : m_translator(code == englishCode ? std::make_unique<EnglishTranslator>()
                                       : std::make_unique<QTranslator>()) {
    const QString file = QStringLiteral(":/i18n/ostrel_%1.qm").arg(code);
    // A failed load is only logged; the catalogue then has no texts of its own, and text() falls
    // back to English.
    if (!m_translator->load(file)) qCWarning(lcUi) << "Cannot load the text catalogue" << file;
}

Catalogue::~Catalogue() = default;

const QList<const Catalogue *> &Catalogue::all() {
    // Built on the first call, in this order; english() relies on en being first.
    static const Catalogue en(englishCode), ru(QStringLiteral("ru_RU")), zhCN(QStringLiteral("zh_CN")),
        zhTW(QStringLiteral("zh_TW")), ja(QStringLiteral("ja_JP")), ko(QStringLiteral("ko_KR"));
    static const QList<const Catalogue *> catalogues{&en, &ru, &zhCN, &zhTW, &ja, &ko};
    return catalogues;
}

const Catalogue &Catalogue::english() {
    return *all().first();
}

const Catalogue *Catalogue::byLocaleCode(QStringView code) {
    for (const Catalogue *catalogue : all())
        if (catalogue->localeCode() == code) return catalogue;
    return nullptr;
}

const QList<const char *> &Catalogue::keys() {
#define OSTREL_I18N_KEY_NAME(key) #key,
    static const QList<const char *> names = [] {
        QList<const char *> list{OSTREL_I18N_KEYS(OSTREL_I18N_KEY_NAME)};
        // qstrcmp compares bytes, so capital letters sort before small ones.
        std::sort(list.begin(), list.end(), [](const char *a, const char *b) { return qstrcmp(a, b) < 0; });
        return list;
    }();
#undef OSTREL_I18N_KEY_NAME
    return names;
}

bool Catalogue::isKey(const char *key) {
    // Built once, on the first call.
    static const QSet<QByteArray> names = [] {
        QSet<QByteArray> set;
        for (const char *name : keys())
            set.insert(QByteArray(name));
        return set;
    }();
    // A null key is never a key.
    return key && names.contains(QByteArray(key));
}

QString Catalogue::localeCode() const {
    // The code comes from the catalogue's own text, so byLocaleCode compares what each catalogue's
    // "LocaleCode" says.
    return text("LocaleCode");
}

QString Catalogue::text(const char *key) const {
    const QString own = m_translator->translate(nullptr, key);
    // Null means no text; an empty text is kept. English stops here, so the fallback recurses at
    // most once.
    if (!own.isNull() || this == &english()) return own;
    return english().text(key);
}

bool Catalogue::translates(const char *key) const {
    // Unlike text(), no English fallback.
    return !m_translator->translate(nullptr, key).isNull();
}

} // namespace ostrel
