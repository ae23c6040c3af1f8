// The shared screen pieces, rendered offscreen with the software renderer.

#include "app/navigator.h"
#include "support/english_catalogue.h"
#include "support/test_main.h"
#include "support/ui_harness.h"
#include "ui/ring_arc.h"
#include "utils/string_helper.h"

#include <QImage>
#include <QPainter>

using namespace ostrel;
using ostrel::test::UiHarness;

namespace {

// The button's gradient fill: its GradientFill child (the Pressable base puts its own mouse area and focus
// ring before it).
QQuickItem *gradientOf(QQuickItem *button) {
    // Picks the first child that has a cornerRadii property, so children added before it by the
    // base do not matter; returns null when no child has one.
    for (QQuickItem *child : button->childItems())
        if (child->metaObject()->indexOfProperty("cornerRadii") >= 0) return child;
    return nullptr;
}

// A window holding one row of a list, with or without an action, that counts the row's actions and the
// keys that pass on to the window.
QByteArray windowWithRow(bool withAction) {
    // Without an action the row gets no action property at all. Keys the row does not accept pass
    // to the enclosing Item, whose handler counts them.
    return QByteArray(R"(
        import QtQuick
        import Ostrel
        Window {
            width: 300; height: 200
            property int actions: 0
            property int keysPassedOn: 0
            Item {
                anchors.fill: parent
                Keys.onPressed: keysPassedOn++
                PressableRow { objectName: "row"; text: "A row"; )") +
           (withAction ? "action: function() { actions++ }" : "") + R"( }
            }
        })";
}

// A scrolling page three times taller than its window: twelve rows that Tab reaches, under a title.
QByteArray tallPage() {
    // Each row gets an empty action so that it takes Tab focus; the 80-pixel Item above them takes
    // none.
    return "import QtQuick\n"
           "import Ostrel\n"
           "Window {\n"
           "    width: 300; height: 240\n"
           "    ScrollerWithFooter {\n"
           "        objectName: 'page'; anchors.fill: parent\n"
           "        Item { width: 1; height: 80 }\n"
           "        Repeater {\n"
           "            model: 12\n"
           "            PressableRow { required property int index; objectName: 'row' + index\n"
           "                           text: 'Row ' + index; action: function() {} }\n"
           "        }\n"
           "    }\n"
           "}\n";
}

// Whether `item` lies wholly inside the shown part of `page`.
bool isInView(const QQuickItem *item, const QQuickItem *page) {
    // A row exactly touching the top or the bottom edge still counts as in view.
    const QRectF shown = item->mapRectToItem(page, QRectF(0, 0, item->width(), item->height()));
    return shown.top() >= 0 && shown.bottom() <= page->height();
}

} // namespace

class KitTest : public QObject {
    Q_OBJECT

private slots:
    void gradientButtonWithoutActionIgnoresPresses() {
        UiHarness ui;
        QVERIFY(ui.startWithQml(R"(
            import QtQuick
            import Ostrel
            Window {
                width: 300; height: 200
                property int presses: 0
                property int pressesBelow: 0
                MouseArea { anchors.fill: parent; onClicked: pressesBelow++ }
                GradientButton {
                    objectName: "disabled"; x: 20; y: 20; width: 120; height: 50; radius: 25; text: "Off"
                }
                GradientButton {
                    objectName: "enabled"; x: 20; y: 100; width: 120; height: 50; radius: 25; text: "On"
                    action: function() { presses++ }
                }
            })"));
        // Neither counter moves: the button without an action takes the press itself, so the
        // MouseArea below sees nothing either.
        QVERIFY(ui.click("disabled"));
        QCOMPARE(ui.window()->property("presses").toInt(), 0);
        QCOMPARE(ui.window()->property("pressesBelow").toInt(), 0);
        QVERIFY(gradientOf(ui.find("disabled")) && gradientOf(ui.find("enabled")));
        // The dimmed fill marks the button that has no action.
        QVERIFY(gradientOf(ui.find("disabled"))->opacity() < 0.6);

        QVERIFY(ui.click("enabled"));
        QCOMPARE(ui.window()->property("presses").toInt(), 1);
        QCOMPARE(gradientOf(ui.find("enabled"))->opacity(), 1.0);
    }

    // Every row of a list (settings, choices, applications) is a PressableRow: Space, Return and the
    // keypad's Enter act alike, and a row without an action passes them on.
    void rowKeys_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<bool>("withAction");
        // Three keys, each with and without an action, give six rows; keypad Enter carries
        // KeypadModifier, as a keypad sends it.
        const QList<std::tuple<const char *, int, Qt::KeyboardModifiers>> keys = {
            {"Space", Qt::Key_Space, Qt::NoModifier},
            {"Return", Qt::Key_Return, Qt::NoModifier},
            {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier}};
        for (const auto &[name, key, modifiers] : keys) {
            QTest::addRow("%s with an action", name) << key << modifiers << true;
            QTest::addRow("%s without an action", name) << key << modifiers << false;
        }
    }

    void rowKeys() {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(bool, withAction);
        UiHarness ui;
        QVERIFY(ui.startWithQml(windowWithRow(withAction)));
        QQuickItem *row = ui.find("row");
        QVERIFY(row);
        // Only a row with an action takes Tab focus.
        QCOMPARE(row->activeFocusOnTab(), withAction);
        // Focus is forced even on a row without an action, so that the key reaches the row first
        // and its passing on can be seen.
        row->forceActiveFocus();
        QTest::keyClick(ui.window(), Qt::Key(key), modifiers);
        QCOMPARE(ui.window()->property("actions").toInt(), withAction ? 1 : 0);
        QCOMPARE(ui.window()->property("keysPassedOn").toInt(), withAction ? 0 : 1);
    }

    // The spinner's ring runs clockwise from three o'clock to twelve: its gap is the upper right quarter.
    void spinnerRingLeavesTheUpperRightQuarterOpen() {
        RingArc ring;
        // The arc is painted straight onto an image, with no window involved.
        ring.setSize({40, 40});
        ring.setColor(Qt::red);
        ring.setLineWidth(4);
        QImage picture(40, 40, QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        ring.paint(&painter);
        painter.end();

        const auto onRing = [&](int degreesClockwise) {
            const double angle = qDegreesToRadians(double(degreesClockwise));
            // Image y grows downward, so positive angles go clockwise from three o'clock. Example:
            // 90° samples (20, 38), at six o'clock; 300° samples (29, 4), in the upper right
            // quarter.
            return picture.pixelColor(int(20 + 18 * std::cos(angle)), int(20 + 18 * std::sin(angle)));
        };
        // These angles lie on the drawn arc, from three o'clock round to twelve; those below fall
        // in the gap.
        for (int degrees : {10, 90, 180, 260})
            QCOMPARE(onRing(degrees), QColor(Qt::red));
        for (int degrees : {300, 315, 330})
            QCOMPARE(onRing(degrees).alpha(), 0);
    }

    void affiliateLevelsInEnglish_data() {
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("text");
        QTest::newRow("1") << 1 << "1st";
        QTest::newRow("2") << 2 << "2nd";
        QTest::newRow("3") << 3 << "3rd";
        QTest::newRow("4") << 4 << "4th";
        // 0 and 11 use the generic entry with {0}: 11 yields "11th", not "11st".
        QTest::newRow("0") << 0 << "0th";
        QTest::newRow("11") << 11 << "11th";
    }

    void affiliateLevelsInEnglish() {
        test::EnglishCatalogue english({{"AffiliateCommissionHistoryScreenCommissionLevel1", "1st"},
                                        {"AffiliateCommissionHistoryScreenCommissionLevel2", "2nd"},
                                        {"AffiliateCommissionHistoryScreenCommissionLevel3", "3rd"},
                                        {"AffiliateCommissionHistoryScreenCommissionLevelN", "{0}th"}});
        // The catalogue is installed only around this row's formatting call.
        QCoreApplication::installTranslator(&english);
        QFETCH(int, level);
        QTEST(StringHelper::formatLevel(level), "text");
        QCoreApplication::removeTranslator(&english);
    }

    // Tab and Shift+Tab walk the rows of a page taller than the window: the focused row is always shown.
    void focusMovedByTabScrollsIntoView() {
        UiHarness ui;
        QVERIFY(ui.startWithQml(tallPage()));
        const QQuickItem *page = ui.find("page");
        // Twelve Tabs reach row0 to row11 in order, since the spacer above takes no focus.
        for (int row = 0; row < 12; ++row) {
            QTest::keyClick(ui.window(), Qt::Key_Tab);
            const QQuickItem *focused = ui.window()->activeFocusItem();
            QCOMPARE(focused, ui.find("row" + QString::number(row)));
            QVERIFY2(isInView(focused, page), qPrintable("row " + QString::number(row)));
        }
        // A positive contentY shows that the page really scrolled to keep the rows in view.
        QVERIFY(page->property("contentY").toReal() > 0);
        // Backtab runs back from row 11 over rows 10 to 0, and each row must again be in view.
        for (int row = 10; row >= 0; --row) {
            QTest::keyClick(ui.window(), Qt::Key_Backtab);
            QVERIFY2(isInView(ui.window()->activeFocusItem(), page),
                     qPrintable("row " + QString::number(row)));
        }
    }

    void payoutStatusLooks() {
        QCOMPARE(StringHelper::buildStatus(std::nullopt).text,
                 "AffiliateCommissionHistoryScreenPayoutStatusUnknown");
        // A missing status and Pending both yield an invalid colour; Processing and Failed have
        // fixed colours.
        QVERIFY(!StringHelper::buildStatus(std::nullopt).color.isValid());
        QVERIFY(!StringHelper::buildStatus(PayoutStatus::Pending).color.isValid());
        QCOMPARE(StringHelper::buildStatus(PayoutStatus::Processing).color, QColor("#F9A602"));
        QCOMPARE(StringHelper::buildStatus(PayoutStatus::Completed).text,
                 "AffiliateCommissionHistoryScreenPayoutStatusCompleted");
        QCOMPARE(StringHelper::buildStatus(PayoutStatus::Failed).color, QColor("#F44336"));
    }
};

OSTREL_TEST_MAIN(KitTest)
#include "tst_kit.moc"
