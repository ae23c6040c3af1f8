// The route table: the exact names, and a page for every one of them.

#include "app/route_table.h"
#include "support/test_main.h"

using namespace ostrel;

// Checks RouteTable's entry list against contains, pageUrl, placeholderUrl and hasScreen, so a
// route added or renamed without a page fails here.
class RouteTableTest : public QObject {
    Q_OBJECT

private slots:
    void holdsTheTwentyFiveRouteNamesTheLogAndAppearanceScreens() {
        QStringList names;
        for (const RouteEntry &entry : RouteTable::entries())
            names << entry.name;
        // Comparing the count before and after removeDuplicates proves all 27 names differ; a
        // repeated name would lower the second count.
        QCOMPARE(names.size(), 27);
        names.removeDuplicates();
        QCOMPARE(names.size(), 27);
        QCOMPARE(names.first(), "/");
        for (const char *name : {"/login", "/settings/socksport", "/affiliate/payout_history", "/apps", "/ad",
                                 "/logs", "/theme"})
            QVERIFY2(RouteTable::contains(name), name);
    }

    void announcementRouteKeepsItsSpelling() {
        // Only this spelling is registered; the other spelling is neither contained nor given a
        // page URL.
        QVERIFY(RouteTable::contains("/annonuncement"));
        QVERIFY(!RouteTable::contains("/announcement"));
        QVERIFY(RouteTable::pageUrl("/announcement").isEmpty());
    }

    void everyRouteHasAPage() {
        for (const RouteEntry &entry : RouteTable::entries()) {
            const QUrl url = RouteTable::pageUrl(entry.name);
            // The ':' prefix turns the page URL's path into a Qt resource path, so each page must
            // be compiled in.
            QVERIFY2(QFile::exists(":" + url.path()), qPrintable(entry.name + " " + url.toString()));
            // The placeholder page is used exactly for the routes that hasScreen rejects.
            QCOMPARE(url == RouteTable::placeholderUrl(), !RouteTable::hasScreen(entry.name));
        }
    }
};

OSTREL_TEST_MAIN(RouteTableTest)
#include "tst_route_table.moc"
