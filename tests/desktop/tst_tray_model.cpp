// The tray's rules: which picture, which first menu entry and which tooltip a moment of the connection
// gives, and that the three pictures are there.

#include "desktop/tray_model.h"
#include "i18n/catalogue.h"
#include "support/test_main.h"

#include <QImage>

using namespace ostrel;

// QTest::addColumn and QFETCH need these enums registered as metatypes; without these declarations
// the data columns below do not compile.
Q_DECLARE_METATYPE(ostrel::VpnState)
Q_DECLARE_METATYPE(ostrel::TrayPicture)
Q_DECLARE_METATYPE(ostrel::TrayAction)

class TrayModelTest : public QObject {
    Q_OBJECT

private slots:
    // The expected texts are English, so the English catalogue is installed once, before any row
    // runs.
    void initTestCase() { QCoreApplication::installTranslator(Catalogue::english().translator()); }

    // Each row streams its values in the order the columns are added: state, starting, signedIn,
    // then the expected picture, state text, action and whether the action is enabled.
    void stateGivesPictureAndAction_data() {
        QTest::addColumn<VpnState>("state");
        QTest::addColumn<bool>("starting");
        QTest::addColumn<bool>("signedIn");
        QTest::addColumn<TrayPicture>("picture");
        QTest::addColumn<QString>("stateText");
        QTest::addColumn<TrayAction>("action");
        QTest::addColumn<bool>("actionEnabled");
        using S = VpnState;
        using P = TrayPicture;
        using A = TrayAction;
        QTest::newRow("down") << S::Disconnected << false << true << P::Disconnected << "Disconnected"
                              << A::Connect << true;
        // Signed out and down, the entry still offers Connect but disables it; compare the
        // signed-out row for a tunnel that is up, whose Disconnect stays enabled.
        QTest::newRow("down, signed out")
            << S::Disconnected << false << false << P::Disconnected << "Disconnected" << A::Connect << false;
        // The desktop service still says down while the start is on its way.
        QTest::newRow("start on its way")
            << S::Disconnected << true << true << P::Connecting << "Connecting…" << A::Disconnect << true;
        QTest::newRow("up") << S::Connected << false << true << P::Connected << "Connected" << A::Disconnect
                            << true;
        QTest::newRow("up, signed out: it can still go down")
            << S::Connected << false << false << P::Connected << "Connected" << A::Disconnect << true;
        // A start still flagged as on its way does not change a tunnel that is already up:
        // Connected wins over starting.
        QTest::newRow("up while a start ends")
            << S::Connected << true << true << P::Connected << "Connected" << A::Disconnect << true;
        QTest::newRow("coming up") << S::Connecting << false << true << P::Connecting << "Connecting…"
                                   << A::Disconnect << true;
        // The Reconnecting state reads as Connecting…, unlike the reconnecting flag in
        // reconnectingAndTraffic, which gives Reconnecting…
        QTest::newRow("reconnecting")
            << S::Reconnecting << false << true << P::Connecting << "Connecting…" << A::Disconnect << true;
        // As the main screen: a tunnel going down is waited for.
        QTest::newRow("going down") << S::Disconnecting << false << true << P::Connecting << "Disconnecting…"
                                    << A::Connect << false;
        // An error is shown exactly as a plain disconnect, with Connect enabled.
        QTest::newRow("error") << S::Error << false << true << P::Disconnected << "Disconnected" << A::Connect
                               << true;
    }
    void stateGivesPictureAndAction() {
        QFETCH(VpnState, state);
        QFETCH(bool, starting);
        QFETCH(bool, signedIn);
        // Only state, starting and signedIn vary from row to row; the region, running time,
        // reconnecting flag and traffic are fixed, so they cannot sway the picture or the action.
        const TrayView view = trayView({.state = state,
                                        .starting = starting,
                                        .signedIn = signedIn,
                                        .regionName = QStringLiteral("Tokyo"),
                                        .connectedSeconds = 0,
                                        .reconnecting = false,
                                        .traffic = std::nullopt});
        QTEST(view.picture, "picture");
        QTEST(view.stateText, "stateText");
        QTEST(view.action, "action");
        QTEST(view.actionEnabled, "actionEnabled");
        // The caption follows the chosen action, not the state: a start on its way, with the state
        // still Disconnected, reads Disconnect.
        QCOMPARE(view.actionText, view.action == TrayAction::Connect ? "Connect" : "Disconnect");
        // Choosing a region is allowed exactly when signed in, whatever the state of the tunnel.
        QCOMPARE(view.regionEnabled, signedIn);
    }

    // A dropped tunnel being started again looks like a start; its menu entry takes it down for good. The
    // live traffic, while read, adds a line to the tooltip of a tunnel that is up.
    void reconnectingAndTraffic() {
        // The expected tooltip figures match these readings in 1024-based units: 36700160 /
        // 1048576 = 35.0 MB, 1258291 / 1048576 ≈ 1.20 MB/s, 1153434 / 1048576 ≈ 1.10 MB and 20480
        // / 1024 = 20.0 kB/s.
        const TrafficReading traffic{{1153434, 36700160}, 20480, 1258291};
        // The reconnecting flag outweighs the Disconnected state, so this reading shows a start
        // rather than a tunnel that is down.
        const TrayView reconnecting = trayView({.state = VpnState::Disconnected,
                                                .starting = false,
                                                .signedIn = true,
                                                .regionName = QStringLiteral("Tokyo"),
                                                .connectedSeconds = 0,
                                                .reconnecting = true,
                                                .traffic = traffic});
        QCOMPARE(reconnecting.picture, TrayPicture::Connecting);
        QCOMPARE(reconnecting.stateText, "Reconnecting…");
        QCOMPARE(reconnecting.action, TrayAction::Disconnect);
        // The tunnel is not up, so the tooltip has no running time and no traffic line, although a
        // reading is passed.
        QCOMPARE(reconnecting.tooltip, "Ostrel\nReconnecting…\nRegion: Tokyo");
        const TrayView up = trayView({.state = VpnState::Connected,
                                      .starting = false,
                                      .signedIn = true,
                                      .regionName = QStringLiteral("Tokyo"),
                                      .connectedSeconds = 5,
                                      .reconnecting = false,
                                      .traffic = traffic});
        // Up for 5 seconds gives Time: 00:00:05, and only in this case is the traffic line
        // appended as the last line.
        QCOMPARE(up.tooltip, "Ostrel\nConnected\nRegion: Tokyo\nTime: 00:00:05\n"
                             "Down 1.20 MB/s (35.0 MB), up 20.0 kB/s (1.10 MB)");
    }

    void tooltipNamesStateRegionAndRunningTime_data() {
        QTest::addColumn<VpnState>("state");
        QTest::addColumn<bool>("signedIn");
        QTest::addColumn<QString>("region");
        QTest::addColumn<QString>("tooltip");
        // All rows run with connectedSeconds = 3725, and 3600 + 120 + 5 gives 01:02:05; the time
        // is shown only for a tunnel that is up.
        QTest::newRow("up") << VpnState::Connected << true << "Tokyo"
                            << "Ostrel\nConnected\nRegion: Tokyo\nTime: 01:02:05";
        QTest::newRow("down: no time") << VpnState::Disconnected << true << "Tokyo"
                                       << "Ostrel\nDisconnected\nRegion: Tokyo";
        QTest::newRow("no region") << VpnState::Disconnected << true << ""
                                   << "Ostrel\nDisconnected\nNo region selected";
        // Signed out replaces the region line in the tooltip, though regionText, checked below,
        // still reads Region: Tokyo.
        QTest::newRow("signed out") << VpnState::Disconnected << false << "Tokyo"
                                    << "Ostrel\nDisconnected\nNot signed in";
    }
    void tooltipNamesStateRegionAndRunningTime() {
        QFETCH(VpnState, state);
        QFETCH(bool, signedIn);
        QFETCH(QString, region);
        // An empty region column is passed as std::nullopt, not as an empty name.
        const TrayView view = trayView({.state = state,
                                        .starting = false,
                                        .signedIn = signedIn,
                                        .regionName = region.isEmpty() ? std::nullopt : std::optional(region),
                                        .connectedSeconds = 3725,
                                        .reconnecting = false,
                                        .traffic = std::nullopt});
        QTEST(view.tooltip, "tooltip");
        QCOMPARE(view.regionText, region.isEmpty() ? "No region selected" : "Region: " + region);
    }

    // Each of the three pictures must load as a square image at least 32 pixels wide, and the QSet
    // must end with three entries, so no two pictures share a URL.
    void everyPictureLoads() {
        QSet<QString> urls;
        for (TrayPicture picture :
             {TrayPicture::Disconnected, TrayPicture::Connecting, TrayPicture::Connected}) {
            const QImage image(trayPictureUrl(picture));
            // The URL is used as the failure message, naming the picture that did not load.
            QVERIFY2(!image.isNull(), qPrintable(trayPictureUrl(picture)));
            QVERIFY(image.width() >= 32 && image.width() == image.height());
            urls << trayPictureUrl(picture);
        }
        QCOMPARE(urls.size(), 3);
    }
};

OSTREL_TEST_MAIN(TrayModelTest)
#include "tst_tray_model.moc"
