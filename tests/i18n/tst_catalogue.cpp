// The six catalogues against their Linguist sources: every key has an English text, the languages add no
// unknown key and keep the placeholders, and the compiled catalogues answer what the sources say.

#include "i18n/catalogue.h"
#include "i18n/i18n.h"
#include "i18n/placeholders.h"
#include "support/test_main.h"

#include <QMetaProperty>
#include <QRegularExpression>
#include <QXmlStreamReader>

using namespace ostrel;

namespace {

// One parsed Linguist source: the language attribute of its TS element and every translation
// paired with the id of the message that encloses it.
struct Source {
    QString language;
    QList<std::pair<QString, QString>> messages; // text ID and translation, in file order
};

// Reads src/i18n/ostrel_<code>.ts through QFINDTESTDATA. If the file cannot be opened or its XML
// is malformed, qFatal stops the whole run, so a broken source never looks like an ordinary
// comparison failure.
Source readSource(const QString &code) {
    const QString path = QFINDTESTDATA("../../src/i18n/ostrel_" + code + ".ts");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) qFatal("cannot open %s", qPrintable(path));
    Source source;
    QXmlStreamReader xml(&file);
    // Holds the id attribute of the latest message element until the translation inside that
    // message is reached. A translation found before any message would be recorded with an empty
    // id.
    QString id;
    while (!xml.atEnd()) {
        // Only start tags matter. readElementText then consumes the translation's text up to its
        // end tag.
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == u"TS")
            source.language = xml.attributes().value("language").toString();
        else if (xml.name() == u"message")
            id = xml.attributes().value("id").toString();
        else if (xml.name() == u"translation")
            source.messages.append({id, xml.readElementText()});
    }
    // atEnd also turns true on a parse error, so the loop alone cannot tell a finished file from a
    // broken one.
    if (xml.hasError()) qFatal("%s: %s", qPrintable(path), qPrintable(xml.errorString()));
    return source;
}

// Returns the distinct {n} markers of a text as a sorted list, so order and repetition do not
// count: "{1} of {0}, {0}" gives ["{0}", "{1}"]. Sorting is lexical ("{10}" before "{2}"), which
// is enough for comparing sets.
QStringList placeholders(const QString &text) {
    QStringList found;
    for (const auto &match : QRegularExpression(R"(\{\d+\})").globalMatch(text))
        found << match.captured();
    found.sort();
    found.removeDuplicates();
    return found;
}

// Maps each id to its translation. When an id repeats, QMap::insert keeps the later text, so
// duplicates are checked on the message list, not on this map.
QMap<QString, QString> textsOf(const Source &source) {
    QMap<QString, QString> texts;
    for (const auto &[id, text] : source.messages)
        texts.insert(id, text);
    return texts;
}

// The five translated languages; English is read separately as the reference. ru_RU comes first
// because keysALanguageKeepsInEnglish skips it with mid(1).
const QStringList languageCodes{"ru_RU", "zh_CN", "zh_TW", "ja_JP", "ko_KR"};

} // namespace

class TestCatalogue : public QObject {
    Q_OBJECT

private slots:
    // The English source must list exactly the ids of Catalogue::keys(), in the same order. A
    // missing, extra, duplicated or reordered id fails the list comparison.
    void englishDefinesEveryKeyOnce() {
        const Source english = readSource("en_US");
        QCOMPARE(english.language, "en_US");
        QStringList ids;
        for (const auto &message : english.messages)
            ids << message.first;
        QStringList keys;
        for (const char *key : Catalogue::keys())
            keys << QString::fromLatin1(key);
        // With the count pinned, adding or removing a key also means changing this number.
        QCOMPARE(keys.size(), 310);
        QCOMPARE(ids, keys);
        // These three app-bar titles have empty English text. A missing key would also give an
        // empty value here, but the list comparison above already proves they exist.
        const auto empty = textsOf(english);
        for (const char *key :
             {"ChangePasswordScreenAppBarTitle", "ForgotPasswordScreenAppBarTitle", "LoginScreenAppBarTitle"})
            QCOMPARE(empty.value(key), QString());
    }

    // One data row per translated language, named by its locale code.
    void languagesUseOnlyKnownKeysAndKeepPlaceholders_data() {
        QTest::addColumn<QString>("code");
        for (const QString &code : languageCodes)
            QTest::newRow(qPrintable(code)) << code;
    }

    // A language may omit keys. Each id it does have must exist in English, appear once, be
    // non-empty and use the same set of placeholders as English. For an English "{0} apps",
    // "{0}つのアプリ" passes, while "3つのアプリ" and "{1}つのアプリ" fail.
    void languagesUseOnlyKnownKeysAndKeepPlaceholders() {
        QFETCH(QString, code);
        const auto english = textsOf(readSource("en_US"));
        const Source source = readSource(code);
        QCOMPARE(source.language, code);
        QSet<QString> seen;
        for (const auto &[id, text] : source.messages) {
            QVERIFY2(english.contains(id), qPrintable("unknown key " + id));
            QVERIFY2(!seen.contains(id), qPrintable("duplicate key " + id));
            seen.insert(id);
            QVERIFY2(!text.isEmpty(), qPrintable("empty translation of " + id));
            QVERIFY2(placeholders(text) == placeholders(english.value(id)),
                     qPrintable("placeholders of " + id));
        }
        // The LocaleCode message of each language holds that file's own code; for example, the
        // ja_JP source says "ja_JP".
        QCOMPARE(textsOf(source).value("LocaleCode"), code);
    }

    // The compiled catalogues must say what the sources say, falling back to English key by key.
    void compiledCataloguesAnswerTheirSources() {
        // For the English catalogue, own and english are the same map, so every key is compared
        // against English.
        const auto english = textsOf(readSource("en_US"));
        for (const Catalogue *catalogue : Catalogue::all()) {
            const QString code = catalogue->localeCode();
            const auto own = textsOf(readSource(code));
            for (const char *key : Catalogue::keys()) {
                // The language's own translation is expected where its source has the key, and
                // English otherwise: a key absent from the zh_CN file must come back as its
                // English text.
                const QString expected = own.value(key, english.value(key));
                QVERIFY2(catalogue->text(key) == expected, qPrintable(code + " " + key));
                // QString's == treats null and empty alike, so only this check proves that an
                // empty text such as LoginScreenAppBarTitle comes back empty but not null.
                QVERIFY2(!catalogue->text(key).isNull(), qPrintable(code + " " + key));
            }
        }
    }

    // Catalogue::all() yields the six catalogues in this fixed order with English first, so index
    // 3 is zh_TW. An unknown code such as de_DE gives nullptr rather than falling back to English.
    void everyCatalogueGivesItsOwnLocaleCode() {
        QStringList codes;
        for (const Catalogue *catalogue : Catalogue::all())
            codes << catalogue->localeCode();
        QCOMPARE(codes, QStringList({"en_US", "ru_RU", "zh_CN", "zh_TW", "ja_JP", "ko_KR"}));
        QCOMPARE(I18n(Catalogue::english()).LocaleCode(), "en_US");
        QCOMPARE(Catalogue::byLocaleCode(u"zh_TW"), Catalogue::all().at(3));
        QCOMPARE(Catalogue::byLocaleCode(u"de_DE"), nullptr);
    }

    // These three keys are translated only in Russian. The other four languages report
    // translates() false for them and answer with exactly the English text.
    void keysALanguageKeepsInEnglish() {
        const Catalogue &english = Catalogue::english();
        for (const char *key : {"SettingsScreenVersionTemplate", "AdScreenDisabledCloseButtonText",
                                "SocksPortScreenUnavailablePortForSOCKS5DialogErrorText"}) {
            QVERIFY(Catalogue::byLocaleCode(u"ru_RU")->translates(key));
            for (const QString &code : languageCodes.mid(1)) {
                QVERIFY2(!Catalogue::byLocaleCode(code)->translates(key), qPrintable(code + " " + key));
                QCOMPARE(Catalogue::byLocaleCode(code)->text(key), english.text(key));
            }
        }
        // Catalogue texts come back with their placeholders unfilled; filling is done by
        // fillPlaceholders or by the I18n port operations.
        QCOMPARE(Catalogue::byLocaleCode(u"ru_RU")->text("SettingsScreenVersionTemplate"),
                 "Версия {0} сборка {1}");
        QCOMPARE(Catalogue::byLocaleCode(u"ja_JP")->text("SettingsScreenDisallowAppsCountTemplate"),
                 "{0}つのアプリ");
    }

    // The port errors are operations that take the port. ja_JP lacks the SOCKS5 text, so that one
    // comes in English and the SOCKS4 one in Japanese, both with 1090 put in for {0}.
    void portOperationsPutThePortInTheLanguagesText() {
        I18n i18n(*Catalogue::byLocaleCode(u"ja_JP"));
        QCOMPARE(i18n.SocksPortScreenUnavailablePortForSOCKS5DialogErrorText("1090"),
                 "Port 1090 is not available for SOCKS5. Please, choose another port in range 1080-65535.");
        QCOMPARE(i18n.SocksPortScreenUnavailablePortForSOCKS4DialogErrorText("1090"),
                 "ポート 1090 は利用できません. 1080〜65535の範囲の別のポートを選択してください.");
        // Switching the catalogue on the same I18n object changes the next answer of the same
        // operation.
        i18n.setCatalogue(*Catalogue::byLocaleCode(u"ru_RU"));
        QCOMPARE(i18n.SocksPortScreenUnavailablePortForSOCKS5DialogErrorText("2000"),
                 "Порт 2000 недоступен для SOCKS5. Пожалуйста, выберите другой порт в диапазоне 1080-65535.");
    }

    // One catalogue change emits languageChanged exactly once. Afterwards every key must be a
    // notifying property that reads the current catalogue's text, except the two port errors,
    // which must be methods taking a QString.
    void everyKeyIsAPropertyThatFollowsTheLanguage() {
        I18n i18n(Catalogue::english());
        const QMetaObject *meta = i18n.metaObject();
        QSignalSpy changed(&i18n, &I18n::languageChanged);
        i18n.setCatalogue(*Catalogue::byLocaleCode(u"ko_KR"));
        QCOMPARE(changed.size(), 1);
        for (const char *key : Catalogue::keys()) {
            // This prefix matches both the SOCKS4 and the SOCKS5 key.
            if (QByteArray(key).startsWith("SocksPortScreenUnavailablePortFor")) {
                QVERIFY2(meta->indexOfMethod(QByteArray(key) + "(QString)") >= 0, key);
                continue;
            }
            // For an unknown name, indexOfProperty gives -1 and property(-1) is invalid, so a
            // missing property fails isValid instead of crashing.
            const QMetaProperty property = meta->property(meta->indexOfProperty(key));
            QVERIFY2(property.isValid() && property.hasNotifySignal(), key);
            QCOMPARE(property.read(&i18n).toString(), i18n.catalogue().text(key));
        }
        QCOMPARE(i18n.SettingsScreenAppBarTitle(), "설정");
        QCOMPARE(i18n.textDirection(), Qt::LeftToRight);
    }

    // Each {n} is replaced by values[n] wherever it occurs, and "$" has no meaning. An inserted
    // value is not rescanned, so a value "{1}" stays "{1}". An index without a value keeps its
    // marker, and only digits directly inside braces count. In "{{0}}" only the inner marker is
    // replaced.
    void fillPutsValuesAtEveryPlace_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QString>("filled");
        QTest::newRow("one") << "{0} SEC" << QStringList{"5"} << "5 SEC";
        QTest::newRow("two") << "Version {0} build {1}" << QStringList{"1.0.0", "125"}
                             << "Version 1.0.0 build 125";
        QTest::newRow("every occurrence") << "{0} and {0}" << QStringList{"x"} << "x and x";
        QTest::newRow("dollar is literal") << "Pay now ${0}" << QStringList{"9.99"} << "Pay now $9.99";
        QTest::newRow("value kept as given") << "{0} {1}" << QStringList{"{1}", "b"} << "{1} b";
        QTest::newRow("no value") << "{0} {1}" << QStringList{"a"} << "a {1}";
        QTest::newRow("not a place") << "{a} {-1} { 0} {0" << QStringList{"x"} << "{a} {-1} { 0} {0";
        QTest::newRow("nested braces") << "{{0}}" << QStringList{"x"} << "{x}";
    }

    void fillPutsValuesAtEveryPlace() {
        QFETCH(QString, text);
        QFETCH(QStringList, values);
        QFETCH(QString, filled);
        QCOMPARE(fillPlaceholders(text, values), filled);
    }
};

OSTREL_TEST_MAIN(TestCatalogue)
#include "tst_catalogue.moc"
