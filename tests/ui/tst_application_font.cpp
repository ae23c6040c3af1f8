// The texts of the window draw in the theme's face for the interface language and follow a change of
// language at once: the texts already shown, and those of a page opened afterwards. A text that chose its
// own family keeps it.

#include "app/navigator.h"
#include "i18n/language_switcher.h"
#include "support/app_fixture.h"
#include "support/test_main.h"
#include "support/ui_harness.h"

#include <QQuickItem>

using namespace ostrel;
using ostrel::test::AppFixture;
using ostrel::test::UiHarness;

namespace {

void collectFamilies(const QQuickItem *item, QSet<QString> &families) {
    const QVariant font = item->property("font");
    if (font.metaType() == QMetaType::fromType<QFont>()) families << font.value<QFont>().family();
    for (const QQuickItem *child : item->childItems())
        collectFamilies(child, families);
}

// The families of every text, text field and control in the window.
QSet<QString> familiesIn(const QQuickWindow *window) {
    QSet<QString> families;
    collectFamilies(window->contentItem(), families);
    return families;
}

const QByteArray windowWithAFigure = R"(
import QtQuick
import Ostrel

Window {
    width: 200
    height: 100
    ApplicationFont { family: Theme.fontFamily }
    Text { objectName: "label"; text: qsTrId("SettingsScreenAppBarTitle") }
    Text { objectName: "figure"; text: "12:05"; font.family: "DejaVu Sans Mono" }
}
)";

QString familyOf(const UiHarness &ui, const QString &objectName) {
    return ui.find(objectName)->property("font").value<QFont>().family();
}

} // namespace

class TestApplicationFont : public QObject {
    Q_OBJECT

private slots:
    void init() { LanguageSwitcher::instance().changeLocale(Locale("en", "US")); }
    void cleanupTestCase() { LanguageSwitcher::instance().changeLocale(Locale("en", "US")); }

    void shownTextsAndLaterPagesFollowTheLanguage() {
        AppFixture app(AppFixture::SignedIn);
        UiHarness ui;
        QVERIFY(ui.start());
        QVERIFY(ui.waitForRoute("/"));
        QCOMPARE(familiesIn(ui.window()), QSet<QString>{"DejaVu Sans"});

        LanguageSwitcher::instance().changeLocale(Locale("ja", "JP"));
        QCOMPARE(familiesIn(ui.window()), QSet<QString>{"Noto Sans CJK JP"});

        LanguageSwitcher::instance().changeLocale(Locale("zh", "TW"));
        navigator().push("/login");
        QVERIFY(ui.waitForRoute("/login"));
        QCOMPARE(familiesIn(ui.window()), QSet<QString>{"Noto Sans CJK TC"});

        LanguageSwitcher::instance().changeLocale(Locale("ru", "RU"));
        QCOMPARE(familiesIn(ui.window()), QSet<QString>{"DejaVu Sans"});
    }

    void textWithItsOwnFamilyKeepsIt() {
        UiHarness ui;
        QVERIFY(ui.startWithQml(windowWithAFigure));
        QCOMPARE(familyOf(ui, "label"), "DejaVu Sans");
        LanguageSwitcher::instance().changeLocale(Locale("ko", "KR"));
        QCOMPARE(familyOf(ui, "label"), "Noto Sans CJK KR");
        QCOMPARE(familyOf(ui, "figure"), "DejaVu Sans Mono");
    }
};

OSTREL_TEST_MAIN(TestApplicationFont)
#include "tst_application_font.moc"
