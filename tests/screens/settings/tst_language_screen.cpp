// The language screen: the six fixed rows, the stored locale's row marked (none while the interface
// follows the system), and a tap that stores the language and switches the texts at once.

#include "app/app.h"
#include "common/base_state.h"
#include "screens/settings/language_screen.h"
#include "support/app_fixture.h"
#include "support/test_main.h"

using namespace ostrel;
using namespace ostrel::test;

namespace {

// Scans the rows in order and returns the first whose "selected" value is true, or no value when
// none is, so a screen that marked several rows would still report only the lowest index.
std::optional<int> markedRow(LanguageScreenState &screen) {
    for (int row = 0; row < screen.rows()->rowCount(); ++row)
        if (screen.rows()->value(row, "selected").toBool()) return row;
    return std::nullopt;
}

} // namespace

class LanguageScreenTest : public QObject {
    Q_OBJECT

private slots:
    void sixFixedRows() {
        AppFixture app;
        QVERIFY(app.isStarted());
        auto screen = app.showScreen<LanguageScreenState>(QStringLiteral("/language"));
        QStringList english;
        for (int row = 0; row < screen->rows()->rowCount(); ++row)
            english << screen->rows()->value(row, "englishName").toString();
        // The order is fixed, from Simplified Chinese at row 0 to Russian at row 5, and the other
        // cases here pick rows by these positions.
        QCOMPARE(english, (QStringList{"Simplified Chinese", "Traditional Chinese", "Japanese", "Korean",
                                       "English", "Russian"}));
        // Row 1 (Traditional Chinese) shows its own native name, and its flag is an image from the
        // resources.
        QCOMPARE(screen->rows()->value(1, "nativeName").toString(), QStringLiteral("繁體中文"));
        QCOMPARE(screen->rows()->value(1, "flag").toString(), "qrc:/assets/images/countries/cn.png");
    }

    void storedLocaleMarksItsRow_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("row");
        // An empty value skips the save, so the interface keeps following the system and no row is
        // marked; -1 stands for "none" in this table.
        QTest::newRow("following the system") << QString() << -1;
        QTest::newRow("zh_CN") << "zh_CN" << 0;
        QTest::newRow("zh_TW: the second row, not the first") << "zh_TW" << 1;
        QTest::newRow("ru_RU") << "ru_RU" << 5;
        QTest::newRow("en_GB matches no row") << "en_GB" << -1;
        QTest::newRow("de_DE matches no row") << "de_DE" << -1;
        // "zh" alone matches neither Chinese row, so a row matches on language and country
        // together.
        QTest::newRow("zh without a country matches no row") << "zh" << -1;
    }
    void storedLocaleMarksItsRow() {
        QFETCH(QString, stored);
        QFETCH(int, row);
        AppFixture app;
        QVERIFY(app.isStarted());
        // The parsed locale is dereferenced, so every non-empty case must be a string that
        // Locale::parse accepts.
        if (!stored.isEmpty()) App().appSettings->saveUILocale(*Locale::parse(stored));
        auto screen = app.showScreen<LanguageScreenState>(QStringLiteral("/language"));
        // Turns -1 into no value, so the data table can hold a plain int.
        QCOMPARE(markedRow(*screen), row < 0 ? std::nullopt : std::optional<int>(row));
    }

    void tapStoresTheLanguageAndSwitchesTheTexts() {
        AppFixture app;
        QVERIFY(app.isStarted());
        auto screen = app.showScreen<LanguageScreenState>(QStringLiteral("/language"));
        QVERIFY(!markedRow(*screen));
        // The spy exists before the first tap, so the switch's text signal is counted.
        QSignalSpy texts(screen.get(), &BaseState::textsChanged);

        // Row 5 is Russian, by the order checked in sixFixedRows.
        screen->rowTapped(5);
        QCOMPARE(markedRow(*screen), 5);
        // The title reads in Russian right after the tap, with no reopening of the screen.
        QCOMPARE(BaseState::loc("LanguageScreenTitle"), QStringLiteral("Язык"));
        QCOMPARE(App().getSelectedLocale(), Locale("ru", "RU"));
        QVERIFY(texts.count() > 0);

        screen->rowTapped(4);
        QCOMPARE(markedRow(*screen), 4);
        QCOMPARE(BaseState::loc("LanguageScreenTitle"), "Language");
        // Row 4, English, is stored as the US locale.
        QCOMPARE(App().appSettings->getUILocale(), QLocale(QStringLiteral("en_US")));
    }
};

OSTREL_TEST_MAIN(LanguageScreenTest)
#include "tst_language_screen.moc"
