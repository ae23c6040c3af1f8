// From the device's locale or the user's choice to the catalogue in effect.

#include "i18n/catalogue.h"
#include "i18n/generated_localizations_delegate.h"
#include "i18n/language_switcher.h"
#include "support/test_main.h"

using namespace ostrel;

namespace {

// Shorthand for tags that parse; it dereferences the result of Locale::parse without checking it.
Locale locale(const char *tag) {
    return *Locale::parse(QString::fromLatin1(tag));
}

} // namespace

class TestLocaleResolution : public QObject {
    Q_OBJECT

private slots:
    // Parsing turns hyphens into underscores, lowercases the language and uppercases the region,
    // and keeps a script. It drops a POSIX encoding after "." and a modifier after "@", and
    // replaces outdated codes (iw to he, BU to MM). "C" and the empty tag give no locale.
    void parseKeepsWhatTheTagGives_data() {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("text");
        QTest::newRow("language and country") << "en_US"
                                              << "en_US";
        QTest::newRow("hyphens") << "zh-TW"
                                 << "zh_TW";
        QTest::newRow("script") << "zh_Hant_TW"
                                << "zh_Hant_TW";
        QTest::newRow("language only") << "zh"
                                       << "zh";
        QTest::newRow("case") << "EN-us"
                              << "en_US";
        QTest::newRow("numeric region") << "es-419"
                                        << "es_419";
        QTest::newRow("posix encoding") << "de_DE.UTF-8"
                                        << "de_DE";
        QTest::newRow("posix modifier") << "sr_RS@latin"
                                        << "sr_RS";
        QTest::newRow("outdated language") << "iw_IL"
                                           << "he_IL";
        QTest::newRow("outdated region") << "my_BU"
                                         << "my_MM";
        QTest::newRow("C locale") << "C"
                                  << "";
        QTest::newRow("empty") << ""
                               << "";
    }

    void parseKeepsWhatTheTagGives() {
        QFETCH(QString, tag);
        QFETCH(QString, text);
        const auto parsed = Locale::parse(tag);
        // No locale is compared as an empty QString, which is what the "C" and "empty" rows
        // expect.
        QCOMPARE(parsed ? parsed->toString() : QString(), text);
    }

    // Equality compares the script too, so zh_Hant_TW differs from zh_TW. The constructor maps the
    // outdated "in" to "id", and fromSubtags capitalises "hant" to "Hant" and uppercases "hk".
    void localesCompareByTheirCodes() {
        QCOMPARE(Locale("zh", "TW"), locale("zh_TW"));
        QVERIFY(Locale("zh", "TW") != locale("zh_Hant_TW"));
        QCOMPARE(Locale("in").languageCode(), "id");
        QCOMPARE(Locale::fromSubtags("zh", "hant", "hk").toString(), "zh_Hant_HK");
    }

    // The device's locale, resolved and loaded: which locale is in effect and which catalogue answers.
    void deviceLocaleChoosesCatalogue_data() {
        // Columns: the device locale, the locale the switcher keeps, and the catalogue that
        // answers. An unserved language becomes en_US in both. A served language keeps the device
        // locale and reads its own language, so ru_UA reads ru_RU. Only an exact zh_TW reads
        // zh_TW, while zh_Hant_TW and zh_Hant_HK read zh_CN.
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("resolved");
        QTest::addColumn<QString>("catalogue");
        QTest::newRow("German falls back") << "de_DE"
                                           << "en_US"
                                           << "en_US";
        QTest::newRow("French falls back") << "fr_FR"
                                           << "en_US"
                                           << "en_US";
        QTest::newRow("Hebrew by outdated code") << "iw_IL"
                                                 << "en_US"
                                                 << "en_US";
        QTest::newRow("British English kept") << "en_GB"
                                              << "en_GB"
                                              << "en_US";
        QTest::newRow("Hong Kong traditional") << "zh_Hant_HK"
                                               << "zh_Hant_HK"
                                               << "zh_CN";
        QTest::newRow("Taiwan with script") << "zh_Hant_TW"
                                            << "zh_Hant_TW"
                                            << "zh_CN";
        QTest::newRow("Taiwan exactly") << "zh_TW"
                                        << "zh_TW"
                                        << "zh_TW";
        QTest::newRow("Chinese only") << "zh"
                                      << "zh"
                                      << "zh_CN";
        QTest::newRow("Russian in Ukraine") << "ru_UA"
                                            << "ru_UA"
                                            << "ru_RU";
        QTest::newRow("Japanese only") << "ja"
                                       << "ja"
                                       << "ja_JP";
        QTest::newRow("Korean") << "ko_KR"
                                << "ko_KR"
                                << "ko_KR";
        // An empty tag parses to no locale, which resolves to en_US.
        QTest::newRow("no device locale") << ""
                                          << "en_US"
                                          << "en_US";
    }

    void deviceLocaleChoosesCatalogue() {
        QFETCH(QString, device);
        QFETCH(QString, resolved);
        QFETCH(QString, catalogue);
        // A switcher of its own per row rather than the singleton; start installs its catalogue
        // into the application.
        LanguageSwitcher switcher;
        switcher.start(Locale::parse(device));
        QCOMPARE(switcher.locale()->toString(), resolved);
        QCOMPARE(switcher.catalogue().localeCode(), catalogue);
        QCOMPARE(switcher.i18n().LocaleCode(), catalogue);
        // Installed into the application, so qsTrId and qtTrId answer the same.
        QCOMPARE(qtTrId("SettingsScreenAppBarTitle"), switcher.catalogue().text("SettingsScreenAppBarTitle"));
        // LocaleCode answers the catalogue's code, not the resolved locale: the zh_Hant_HK row
        // gets "zh_CN".
        QCOMPARE(qtTrId("LocaleCode"), catalogue);
    }

    // Only the language decides support: Korean without a region and zh_Hant_HK are supported,
    // while German and an absent locale are not.
    void isSupportedByLanguageAlone() {
        QVERIFY(GeneratedLocalizationsDelegate::isSupported(locale("ko")));
        QVERIFY(GeneratedLocalizationsDelegate::isSupported(locale("zh_Hant_HK")));
        QVERIFY(!GeneratedLocalizationsDelegate::isSupported(locale("de_DE")));
        QVERIFY(!GeneratedLocalizationsDelegate::isSupported(std::nullopt));
    }

    // The first load records its argument in the selection, and later loads ignore theirs, so
    // de_DE still gets ja_JP. Once the selection is set to zh_TW and shouldReload is raised, the
    // next load answers zh_TW whatever it is passed, and shouldReload reads false again.
    void loadKeepsTheFirstLocaleUntilAChangeSetsAnother() {
        CatalogueSelection selection;
        GeneratedLocalizationsDelegate delegate(selection);
        QCOMPARE(delegate.load(locale("ja_JP")).localeCode(), "ja_JP");
        QCOMPARE(delegate.load(locale("de_DE")).localeCode(), "ja_JP");
        QCOMPARE(selection.locale, locale("ja_JP"));

        selection.locale = locale("zh_TW");
        selection.shouldReload = true;
        QVERIFY(delegate.shouldReload());
        QCOMPARE(delegate.load(locale("ja_JP")).localeCode(), "zh_TW");
        QVERIFY(!delegate.shouldReload());
    }

    // The stored choice set before start beats the device's ja_JP, both through i18n() and through
    // qtTrId.
    void storedChoiceWinsOverTheDevice() {
        LanguageSwitcher switcher;
        switcher.restoreChosenLocale(Locale("ko", "KR"));
        switcher.start(locale("ja_JP"));
        QCOMPARE(switcher.locale(), Locale("ko", "KR"));
        QCOMPARE(switcher.i18n().SettingsScreenAppBarTitle(), "설정");
        QCOMPARE(qtTrId("SettingsScreenAppBarTitle"), "설정");
    }

    // One change emits localeChanged with the new locale and languageChanged once. qtTrId returns
    // the raw templates with {0} unfilled; the SOCKS5 one is English because ja_JP lacks it.
    void changeSwitchesTextsAndAnnouncesTheLocale() {
        LanguageSwitcher switcher;
        switcher.start(locale("de_DE"));
        QSignalSpy announced(&switcher, &LanguageSwitcher::localeChanged);
        QSignalSpy textsChanged(&switcher.i18n(), &I18n::languageChanged);

        switcher.changeLocale(Locale("ja", "JP"));
        QCOMPARE(announced.takeFirst().first().toString(), "ja_JP");
        QCOMPARE(textsChanged.size(), 1);
        QCOMPARE(qtTrId("SocksPortScreenUnavailablePortForSOCKS5DialogErrorText"),
                 "Port {0} is not available for SOCKS5. Please, choose another port in range 1080-65535.");
        QCOMPARE(qtTrId("SocksPortScreenUnavailablePortForSOCKS4DialogErrorText"),
                 "ポート {0} は利用できません. 1080〜65535の範囲の別のポートを選択してください.");

        // A locale the catalogue does not serve is still what the remote API is told; English answers.
        switcher.changeLocale(Locale("fr", "FR"));
        // fr_FR is announced as given, while the English catalogue answers.
        QCOMPARE(announced.takeFirst().first().toString(), "fr_FR");
        QCOMPARE(switcher.catalogue().localeCode(), "en_US");
        QCOMPARE(qtTrId("SettingsScreenAppBarTitle"), "Settings");
    }

    // zh_CN lacks the version template, so qtTrId returns the English one. An empty English text
    // comes back empty and non-null rather than as the id.
    void aKeyTheLanguageLacksShowsEnglishAndEmptyTextsStayEmpty() {
        LanguageSwitcher switcher;
        switcher.start(locale("zh_CN"));
        QCOMPARE(qtTrId("SettingsScreenVersionTemplate"), "Version {0} build {1}");
        QCOMPARE(qtTrId("LoginScreenAppBarTitle"), QString());
        QVERIFY(!qtTrId("LoginScreenAppBarTitle").isNull());
    }

    // Once the switcher is destroyed its texts are gone, and qtTrId falls back to returning the id
    // itself.
    void aClosedSwitcherTakesItsTextsAlong() {
        {
            LanguageSwitcher switcher;
            switcher.start(locale("ru_RU"));
            QCOMPARE(qtTrId("SettingsScreenAppBarTitle"), "Настройки");
        }
        QCOMPARE(qtTrId("SettingsScreenAppBarTitle"), "SettingsScreenAppBarTitle");
    }
};

OSTREL_TEST_MAIN(TestLocaleResolution)
#include "tst_locale_resolution.moc"
