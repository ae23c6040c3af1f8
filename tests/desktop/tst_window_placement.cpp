// Where the window opens: its remembered place while that is still on a screen, its remembered size
// otherwise, never smaller than its minimum nor larger than the screens; and how the place is stored.

#include "app/app.h"
#include "desktop/window_placement.h"
#include "support/app_fixture.h"
#include "support/test_main.h"

#include <QSettings>

using namespace ostrel;
using namespace ostrel::test;

Q_DECLARE_METATYPE(std::optional<QPoint>)

class WindowPlacementTest : public QObject {
    Q_OBJECT

private slots:
    // Every row is placed with a minimum size of 360×640 (see placement()); left is a 1920×1080
    // screen at the origin, and right is a 1280×1024 screen beside it from x = 1920.
    void placement_data() {
        QTest::addColumn<QRect>("saved");
        QTest::addColumn<QList<QRect>>("screens");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<std::optional<QPoint>>("position");
        const QRect left(0, 0, 1920, 1080);
        const QRect right(1920, 0, 1280, 1024);
        QTest::newRow("on its screen")
            << QRect(100, 80, 420, 760) << QList{left} << QSize(420, 760) << std::optional(QPoint(100, 80));
        QTest::newRow("on the second screen") << QRect(2000, 50, 400, 720) << QList{left, right}
                                              << QSize(400, 720) << std::optional(QPoint(2000, 50));
        // The second screen was unplugged.
        QTest::newRow("its screen is gone")
            << QRect(2000, 50, 400, 720) << QList{left} << QSize(400, 720) << std::optional<QPoint>();
        // The top edge at y = -200 lies above every screen, so the remembered place is dropped and
        // only the size is kept.
        QTest::newRow("title bar above the screen")
            << QRect(100, -200, 400, 720) << QList{left} << QSize(400, 720) << std::optional<QPoint>();
        // From x = 1800, a 400-wide window keeps 120 pixels on the left screen, which is enough to
        // keep its place; from 1900 only 20 pixels are left, and the next row rejects that.
        QTest::newRow("mostly off the edge, still grabbable")
            << QRect(1800, 100, 400, 720) << QList{left} << QSize(400, 720)
            << std::optional(QPoint(1800, 100));
        QTest::newRow("a sliver only")
            << QRect(1900, 100, 400, 720) << QList{left} << QSize(400, 720) << std::optional<QPoint>();
        // A remembered 100×100 grows to the 360×640 minimum but keeps its place.
        QTest::newRow("smaller than allowed")
            << QRect(10, 10, 100, 100) << QList{left} << QSize(360, 640) << std::optional(QPoint(10, 10));
        // The size is capped at 1920×1080, the size of the left screen, not at the 3200-pixel
        // width both screens span together.
        QTest::newRow("larger than every screen") << QRect(0, 0, 5000, 3000) << QList{left, right}
                                                  << QSize(1920, 1080) << std::optional(QPoint(0, 0));
        // With no screens at all, the remembered 400×720 gives way to the minimum size and no
        // position.
        QTest::newRow("no screen at all")
            << QRect(0, 0, 400, 720) << QList<QRect>() << QSize(360, 640) << std::optional<QPoint>();
    }
    void placement() {
        QFETCH(QRect, saved);
        QFETCH(QList<QRect>, screens);
        const WindowPlacement placement = placementFor(saved, screens, QSize(360, 640));
        QTEST(placement.size, "size");
        QTEST(placement.position, "position");
    }

    void geometryIsStoredAndUnreadableTextsReadAsNone() {
        AppFixture app;
        QVERIFY(app.isStarted());
        AppSettings &settings = *App().appSettings;
        // A fresh settings file holds no geometry.
        QCOMPARE(settings.getWindowGeometry(), std::nullopt);
        // A negative x, for a screen to the left of the primary one, is stored and read back
        // unchanged.
        settings.setWindowGeometry(QRect(-1200, 40, 400, 720));
        QCOMPARE(settings.getWindowGeometry(), QRect(-1200, 40, 400, 720));
        // A file edited by hand: the window opens where the system puts it.
        QSettings preferences(app.folder.filePath("Ostrel.conf"), QSettings::IniFormat);
        // Too few and too many fields, non-numbers, a zero size, a position plus size beyond the
        // range of int, and an oversized width: each must read as no geometry.
        for (const char *text :
             {"", "1,2,3", "a,b,c,d", "10,10,0,0", "1,2,3,4,5", "2147483647,0,2147483647,9",
              "0,-2147483648,400,2147483647", "0,0,99999999,720"}) {
            // Each text is written through a separate QSettings on the same file, and the next
            // read through AppSettings is expected to see it.
            preferences.setValue(QStringLiteral("WindowGeometry"), QString::fromLatin1(text));
            QVERIFY2(!settings.getWindowGeometry(), text);
        }
    }
};

OSTREL_TEST_MAIN(WindowPlacementTest)
#include "tst_window_placement.moc"
