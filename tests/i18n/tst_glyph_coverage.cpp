// Every text draws in every language: the theme picks a font family by the interface language (the
// regional face of Noto Sans CJK for Chinese, Japanese and Korean, so that nobody gets another region's
// forms of a character), and that font has a glyph for every character of every text of the language's
// catalogue, placeholders filled. A missing glyph would draw as an empty box.

#include "i18n/catalogue.h"
#include "i18n/language_switcher.h"
#include "i18n/placeholders.h"
#include "support/test_main.h"

#include <QFontDatabase>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRawFont>
#include <QtQml/qqmlextensionplugin.h>

using namespace ostrel;

namespace {

// Values of the kinds the placeholders take: counts, seconds, prices, a version and its build number.
const QStringList placeholderValues{QStringLiteral("12.50"), QStringLiteral("125")};

// Line breaks and other control characters are laid out, not drawn.
bool isDrawn(char32_t character) {
    switch (QChar::category(character)) {
    case QChar::Other_Control:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return false;
    default:
        return true;
    }
}

QString packageOf(const QString &family) {
    return family.startsWith(QStringLiteral("Noto Sans CJK")) ? QStringLiteral("fonts-noto-cjk")
                                                              : QStringLiteral("fonts-dejavu-core");
}

// "AccountScreenChangePassword: U+8A2D '設'"
QStringList charactersMissingFrom(const QRawFont &font, const Catalogue &catalogue) {
    QStringList missing;
    for (const char *key : Catalogue::keys()) {
        const QString text = fillPlaceholders(catalogue.text(key), placeholderValues);
        for (const char32_t character : text.toUcs4()) {
            if (!isDrawn(character) || font.supportsCharacter(character)) continue;
            missing << QStringLiteral("%1: U+%2 '%3'")
                           .arg(QString::fromLatin1(key))
                           .arg(uint(character), 4, 16, QLatin1Char('0'))
                           .arg(QString::fromUcs4(&character, 1));
        }
    }
    return missing;
}

} // namespace

class TestGlyphCoverage : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        m_engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        LanguageSwitcher::instance().setEngine(&m_engine);
        QQmlComponent component(&m_engine);
        component.setData(
            "import QtQuick\nimport Ostrel\nQtObject { property string family: Theme.fontFamily }",
            QUrl(QStringLiteral("qrc:/test/ThemeFont.qml")));
        m_theme.reset(component.create());
        QVERIFY2(m_theme, qPrintable(component.errorString()));
    }

    void everyTextHasItsGlyphsInTheLanguagesFont_data() {
        QTest::addColumn<QString>("localeCode");
        QTest::addColumn<QString>("family");
        QTest::newRow("en_US") << "en_US"
                               << "DejaVu Sans";
        QTest::newRow("ru_RU") << "ru_RU"
                               << "DejaVu Sans";
        QTest::newRow("zh_CN") << "zh_CN"
                               << "Noto Sans CJK SC";
        QTest::newRow("zh_TW") << "zh_TW"
                               << "Noto Sans CJK TC";
        QTest::newRow("ja_JP") << "ja_JP"
                               << "Noto Sans CJK JP";
        QTest::newRow("ko_KR") << "ko_KR"
                               << "Noto Sans CJK KR";
    }

    void everyTextHasItsGlyphsInTheLanguagesFont() {
        QFETCH(QString, localeCode);
        QFETCH(QString, family);
        LanguageSwitcher::instance().changeLocale(*Locale::parse(localeCode));
        QCOMPARE(m_theme->property("family").toString(), family);

        QVERIFY2(QFontDatabase::families().contains(family),
                 qPrintable(QStringLiteral("The font '%1' is not installed: install the Debian package %2 "
                                           "(scripts/setup does)")
                                .arg(family, packageOf(family))));
        const QRawFont font = QRawFont::fromFont(QFont(family));
        QCOMPARE(font.familyName(), family);
        const Catalogue *catalogue = Catalogue::byLocaleCode(localeCode);
        QVERIFY(catalogue);
        const QStringList missing = charactersMissingFrom(font, *catalogue);
        QVERIFY2(missing.isEmpty(), qPrintable(family + " has no glyph for\n" + missing.join('\n')));
    }

private:
    QQmlEngine m_engine;
    std::unique_ptr<QObject> m_theme;
};

OSTREL_TEST_MAIN(TestGlyphCoverage)
#include "tst_glyph_coverage.moc"
