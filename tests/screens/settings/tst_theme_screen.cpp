// The palette choice: the settings hub names it (following the desktop by default), the theme screen marks
// it, and a tap stores it and repaints the window at once (no page is built again); a new start restores it.

#include "app/app.h"
#include "screens/settings/theme_screen.h"
#include "support/app_fixture.h"
#include "support/object_names.h"
#include "support/test_main.h"
#include "support/ui_harness.h"
#include "ui/appearance.h"

#include <QQuickItem>
#include <QQuickWindow>

using namespace ostrel;
using namespace ostrel::test;

namespace {

// The page's own colour, at the bottom-left corner of the window.
QColor pageColour(QQuickWindow *window) {
    const QImage image = window->grabWindow();
    // Grabbing the window renders the frame as it is painted now, so a colour change shows here
    // only once the repaint has happened. Reading two pixels in from the left and bottom edges
    // keeps the read inside the image.
    return image.pixelColor(2, image.height() - 2);
}

} // namespace

class ThemeScreenTest : public QObject {
    Q_OBJECT

private slots:
    void tapStoresTheChoiceAndRepaintsAtOnce() {
        // The fixture starts signed in, and the account is then stored, before the settings route
        // is opened.
        AppFixture app(AppFixture::SignedIn);
        app.signIn(AppFixture::account());
        UiHarness ui;
        QVERIFY(ui.start());
        navigator().replaceAll(QStringLiteral("/settings"));
        QVERIFY(ui.waitForRoute("/settings"));
        // The hub's rows can appear after the route changes, so the label is waited for before
        // find() is used on it.
        QVERIFY(ui.waitForItem(names::settings::rowValue("Theme")));
        // With no stored choice, the hub names the desktop-following option.
        QCOMPARE(ui.find(names::settings::rowValue("Theme"))->property("text").toString(),
                 "Follow the desktop");

        QVERIFY(ui.click(names::settings::row("Theme")));
        QVERIFY(ui.waitForRoute("/theme"));
        // Waiting for the last row means all three rows exist before row 0 is read. Rows are 0 for
        // the desktop, 1 for light and 2 for dark.
        QVERIFY(ui.waitForItem(names::theme::row(2)));
        QVERIFY(ui.find(names::theme::row(0))->property("checked").toBool());
        // Captured while following the desktop, and reused later as the expected colour for an
        // explicit Light choice.
        const QColor light = pageColour(ui.window());
        QCOMPARE(light, QColor("#F5F8FE"));
        // The page pointer is kept so that it can be compared after the tap, to show the page was
        // repainted and not built again.
        const QQuickItem *page = ui.find(names::shell::page("/theme"));

        QVERIFY(ui.click(names::theme::row(2)));
        // QTRY_COMPARE polls, because the new colour appears only on a later frame.
        QTRY_COMPARE(pageColour(ui.window()), QColor("#11151D"));
        QCOMPARE(ui.find(names::shell::page("/theme")), page);
        QVERIFY(ui.find(names::theme::row(2))->property("checked").toBool());
        QVERIFY(!ui.find(names::theme::row(0))->property("checked").toBool());
        // The choice is stored as the text "Dark" under "ThemeChoice". The restore case below
        // writes this same key and spelling.
        QCOMPARE(App().appSettings->preferences().value("ThemeChoice").toString(), "Dark");

        QVERIFY(ui.click(names::theme::row(1)));
        QTRY_COMPARE(pageColour(ui.window()), light);
        QCOMPARE(App().appSettings->getThemeChoice(), ThemeChoice::Light);
        navigator().pop();
        QVERIFY(ui.waitForRoute("/settings"));
        // The hub's label is polled after the pop, because it may refresh only after the route
        // changes.
        QTRY_COMPARE(ui.find(names::settings::rowValue("Theme"))->property("text").toString(), "Light");
    }

    void storedChoiceIsRestoredAtStart_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<int>("marked");
        // Each row gives the stored text, whether the dark palette should be active, and the row
        // index expected to be marked.
        QTest::newRow("dark") << "Dark" << true << 2;
        QTest::newRow("light") << "Light" << false << 1;
        QTest::newRow("nothing stored: the desktop's") << QString() << false << 0;
        // An unknown text falls back to the desktop option, the same as no stored value.
        QTest::newRow("a text edited by hand: the desktop's") << "Purple" << false << 0;
    }
    void storedChoiceIsRestoredAtStart() {
        QFETCH(QString, stored);
        // The singleton is forced to Dark first, so a row expecting not-dark shows that start-up
        // overwrote it.
        Appearance::instance().setChoice(ThemeChoice::Dark);
        AppFixture::Setup setup;
        // Written by an earlier run of this version, so the start-up keeps it.
        setup.preferences = {{"Version", AppSettings::currentVersion}};
        // An empty column means the key is left out entirely, not stored as an empty string.
        if (!stored.isEmpty()) setup.preferences.insert("ThemeChoice", stored);
        AppFixture app(setup);
        QTEST(Appearance::instance().isDark(), "dark");
        auto screen = app.showScreen<ThemeScreenState>(QStringLiteral("/theme"));
        // Starting at -1 makes a case where no row is marked fail even against the expected 0. If
        // several rows were marked, the last one would win.
        int marked = -1;
        for (int row = 0; row < screen->rows()->rowCount(); ++row)
            if (screen->rows()->value(row, "selected").toBool()) marked = row;
        QTEST(marked, "marked");
    }
};

OSTREL_TEST_MAIN(ThemeScreenTest)
#include "tst_theme_screen.moc"
