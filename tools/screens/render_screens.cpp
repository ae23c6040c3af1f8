// Draws every route of the route table, the shared kit and the dialogs to PNG files, for looking at
// them: render_screens [--lang <locale code>] [--theme <light|dark>] [--hold] <output folder>. The texts are
// in the device's language unless --lang names one of the catalogue's languages (ja_JP); the palette is the
// light one unless --theme dark. With --hold it shows only the routes, one at a time in its window, each
// until a line comes on standard input, after printing "route <name>" (scripts/a11y-tree reads each
// route's accessibility tree meanwhile).

#include "app/app.h"
#include "app/navigator.h"
#include "app/route_table.h"
#include "i18n/catalogue.h"
#include "i18n/language_switcher.h"
#include "platform/timings.h"
#include "render_account_screens.h"
#include "render_affiliate.h"
#include "render_log_screen.h"
#include "render_node_list.h"
#include "render_settings_screens.h"
#include "render_shot.h"
#include "support/app_fixture.h"
#include "support/json_text.h"
#include "support/recording_url_opener.h"
#include "support/task_outcome.h"
#include "support/test_main.h"
#include "support/ui_harness.h"
#include "ui/appearance.h"
#include "ui/dialogs.h"

#include <QBuffer>
#include <QCommandLineParser>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QSocketNotifier>
#include <cstdio>

using namespace ostrel;
using ostrel::test::AppFixture;
using ostrel::test::HttpResponse;
using ostrel::test::UiHarness;
using namespace std::chrono_literals;

namespace {

QString fileNameOf(const QString &route) {
    return route == "/" ? QStringLiteral("route_root") : "route" + QString(route).replace('/', '_');
}

// Says which route is shown and keeps the window answering until a line comes on standard input.
void holdRoute(const QString &route) {
    std::printf("route %s\n", qPrintable(route));
    std::fflush(stdout);
    QSocketNotifier input(fileno(stdin), QSocketNotifier::Read);
    QEventLoop untilRead;
    QObject::connect(&input, &QSocketNotifier::activated, &untilRead, [&] {
        char line[256];
        if (!std::fgets(line, sizeof line, stdin)) input.setEnabled(false);
        untilRead.quit();
    });
    untilRead.exec();
}

bool renderRoutes(UiHarness &ui, const QString &folder, bool hold = false) {
    bool ok = true;
    for (const RouteEntry &entry : RouteTable::entries()) {
        // Each route over the first one, so that its back button shows as it does in use.
        navigator().replaceAll("/");
        if (entry.name != "/") navigator().push(entry.name);
        ok = ui.waitForRoute(entry.name) && ok;
        QTest::qWait(settleMs);
        ok = ui.saveScreenshotTo(folder + '/' + fileNameOf(entry.name) + ".png") && ok;
        if (hold) holdRoute(entry.name);
    }
    return ok;
}

QByteArray pngBytes(const QImage &image) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

// A stand-in advertisement picture, served by the fake remote service.
QByteArray samplePicture() {
    QImage image(720, 1280, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient background(0, 0, 720, 1280);
    background.setColorAt(0, QColor("#1D2B64"));
    background.setColorAt(1, QColor("#60A8F4"));
    painter.fillRect(image.rect(), background);
    painter.setPen(Qt::white);
    painter.setFont(QFont("DejaVu Sans", 64, QFont::Bold));
    painter.drawText(QRect(0, 420, 720, 120), Qt::AlignCenter, "Go PRO");
    painter.setFont(QFont("DejaVu Sans", 30));
    painter.drawText(QRect(0, 560, 720, 60), Qt::AlignCenter, "All regions, no limits");
    painter.end();
    return pngBytes(image);
}

// A payment method's icon: a rounded square in the method's colours.
QByteArray methodIcon(QColor from, QColor to) {
    QImage image(64, 64, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fill(0, 0, 64, 64);
    fill.setColorAt(0, from);
    fill.setColorAt(1, to);
    painter.setBrush(fill);
    painter.setPen(Qt::NoPen);
    painter.drawRoundedRect(QRect(0, 0, 64, 64), 14, 14);
    painter.end();
    return pngBytes(image);
}

// Three plans (one with a price per day) and two methods with their icons, as the service offers them.
void offerSamplePlans(AppFixture &app, std::chrono::milliseconds delay = {}) {
    app.api.on("GET", "/payment/plans",
               HttpResponse::json(test::js("{'success': true, 'data': ["
                                           "{'uid': 'p1', 'name': '1 Month', 'total_price': 12.99, "
                                           "'price_per_day': 0.43},"
                                           "{'uid': 'p3', 'name': '3 Months', 'total_price': 29.99, "
                                           "'price_per_day': 0},"
                                           "{'uid': 'p12', 'name': '12 Months', 'total_price': 89.99, "
                                           "'price_per_day': 0}]}"))
                   .after(delay));
    const QByteArray methods = "{'success': true, 'data': ["
                               "{'uid': 'm1', 'provider': 'sandbox', 'idname': 'card', 'name': 'Bank card', "
                               "'image_url': '" +
                               app.api.url("/method/card.png").toEncoded() +
                               "'},"
                               "{'uid': 'm2', 'provider': 'nihaopay', 'idname': 'alipay', 'name': 'Alipay', "
                               "'image_url': '" +
                               app.api.url("/method/alipay.png").toEncoded() + "'}]}";
    app.api.on("GET", "/payment/methods", HttpResponse::json(test::js(methods.constData())).after(delay));
    app.api.on("GET", "/method/card.png",
               HttpResponse::text(methodIcon(QColor("#2E7D32"), QColor("#81C784")), 200, "image/png"));
    app.api.on("GET", "/method/alipay.png",
               HttpResponse::text(methodIcon(QColor("#009FE8"), QColor("#4FC3F7")), 200, "image/png"));
}

// What to draw: the texts in `language` (else the device's, resolved as the client does) into `folder`;
// with `hold`, only the routes, each held for a reader.
struct Request {
    QString folder;
    std::optional<Locale> language;
    bool hold = false;
};

// Reads [--lang <locale code>] [--theme <light|dark>] [folder]; none when --lang names no catalogue or
// --theme no palette.
std::optional<Request> readRequest(const QCoreApplication &app) {
    QCommandLineParser parser;
    const QCommandLineOption languageOption(QStringLiteral("lang"), QStringLiteral("Language of the texts"),
                                            QStringLiteral("locale code"));
    const QCommandLineOption themeOption(QStringLiteral("theme"), QStringLiteral("Palette: light or dark"),
                                         QStringLiteral("palette"), QStringLiteral("light"));
    const QCommandLineOption holdOption(
        QStringLiteral("hold"), QStringLiteral("Only the routes, each until a line on standard input"));
    parser.addOption(languageOption);
    parser.addOption(themeOption);
    parser.addOption(holdOption);
    parser.addPositionalArgument(QStringLiteral("folder"), QStringLiteral("Where the pictures go"));
    parser.process(app);
    const QStringList positional = parser.positionalArguments();
    Request request{positional.isEmpty() ? QStringLiteral("out/screens") : positional.first(),
                    {},
                    parser.isSet(holdOption)};
    const QString theme = parser.value(themeOption);
    if (theme != u"light" && theme != u"dark") {
        qCritical().noquote() << "No palette" << theme << "(light, dark)";
        return std::nullopt;
    }
    requestedTheme() = theme == u"dark" ? ThemeChoice::Dark : ThemeChoice::Light;
    if (!parser.isSet(languageOption)) return request;
    const QString code = parser.value(languageOption);
    if (!Catalogue::byLocaleCode(code)) {
        qCritical().noquote() << "No catalogue for" << code << "(en_US, ru_RU, zh_CN, zh_TW, ja_JP, ko_KR)";
        return std::nullopt;
    }
    request.language = Locale::parse(code);
    return request;
}

// The fixture starts in English: every picture is taken after this.
void showLanguage(const std::optional<Locale> &language) {
    const auto resolve = GeneratedLocalizationsDelegate::resolution(LanguageSwitcher::fallbackLocale());
    LanguageSwitcher::instance().changeLocale(
        language ? *language : resolve(Locale::system(), GeneratedLocalizationsDelegate::supportedLocales()));
}

// What the remote service holds for the pictures: a signed-in free account, regions, a footer link, an
// advertisement (shown a minute ago, so the main screen does not open it by itself) and announcements.
void fillSampleContent(AppFixture &app) {
    app.signIn(AppFixture::account());
    const QList<VpnNode> nodes{AppFixture::node("us-1", "United States - New York", "US"),
                               AppFixture::node("de-1", "Germany - Frankfurt", "DE"),
                               AppFixture::node("jp-1", "Japan - Tokyo", "JP", VpnNodeType::PRO),
                               AppFixture::node("sg-1", "Singapore", "SG", VpnNodeType::PRO)};
    App().selectNode(nodes[1]);
    app.api.on("GET", "/nodes/list", HttpResponse::json(AppFixture::nodeListReply(nodes)));
    app.api.on("POST", "/account/proxytoken2",
               HttpResponse::json(R"({"success":true,"data":{"proxyToken":"p"}})"));
    app.api.on("GET", "/ad.png", HttpResponse::text(samplePicture(), 200, "image/png"));
    app.api.on("POST", "/content/announcements", HttpResponse::json(R"({"success": true, "data": [
        {"date": "2021-03-05T10:00:00", "text": "New servers in Tokyo and Singapore"},
        {"date": "2021-02-14T08:30:00", "text": "Scheduled maintenance on Sunday from 02:00 to 03:00 UTC"}]})"));
    const MainScreenText footer{QStringLiteral("Invite friends and get a free month"),
                                QStringLiteral("https://example.org/invite")};
    test::awaitTask(App().appSettings->saveMainScreenText(footer));
    // Account refreshes bring the same footer back.
    const nlohmann::ordered_json refresh = {
        {"success", true}, {"account", App().account->toJson()}, {"mainScreenText", footer.toJson()}};
    app.api.on("POST", "/account", HttpResponse::json(QByteArray::fromStdString(refresh.dump())));
    test::awaitTask(
        App().appSettings->saveSplashScreenAd(SplashScreenAd{.imageUrl = app.api.url("/ad.png").toString(),
                                                             .hideDelayInSec = 5,
                                                             .presentNotMoreOftenThenInSec = 3600}));
    test::awaitTask(App().appSettings->setSplashScreenAdLastShowDate(app.clock().now().addSecs(-60)));
    offerSamplePlans(app);
}

// The main screen of a desktop computer while connected, and in the compact layout of a short window.
bool renderDesktopMainScreen(UiHarness &ui, AppFixture &app, const QString &folder) {
    navigator().replaceAll("/main");
    bool ok = ui.waitForRoute("/main");
    const qint64 started = app.clock().now().toMSecsSinceEpoch() - (2 * 3600 + 5 * 60 + 9) * 1000;
    app.service.answer("/proxy_stats", QByteArray::number(started));
    // The service monitor's next tick sees the start date.
    ok = app.advanceUntil([&] { return ui.find("statsRow")->isVisible(); }, 5s) && ok;
    ok = shoot(ui, folder + "/main_connected_desktop.png") && ok;
    // The region list as the region button opens it, with the chosen region marked.
    ok = ui.click("regionButton") && ui.waitForRoute("/nodes") && ui.waitForItem("nodeRow1") && ok;
    ok = shoot(ui, folder + "/nodes_selected.png") && ok;
    navigator().pop();
    ok = ui.waitForRoute("/main") && ok;
    ui.window()->resize(360, 640);
    ok = shoot(ui, folder + "/main_connected_compact.png") && ok;
    ui.window()->resize(400, 720);
    app.service.answer("/proxy_stats", "false");
    return ok;
}

// The purchase screen while the plans load (the route itself shows them loaded), when they cannot be
// loaded, at the narrowest window, and while a payment is being made in the browser.
bool renderPurchaseScreen(UiHarness &ui, AppFixture &app, const QString &folder) {
    test::RecordingUrlOpener browser;
    offerSamplePlans(app, 3s);
    navigator().replaceAll("/main");
    navigator().push("/purchase");
    bool ok = ui.waitForRoute("/purchase");
    ok = shoot(ui, folder + "/purchase_loading.png") && ok;

    app.api.on("GET", "/payment/plans", HttpResponse::json(test::failureReply("Down", "Later")));
    navigator().replaceAll("/main");
    navigator().push("/purchase");
    ok = ui.waitForRoute("/purchase") && ok;
    ok = shoot(ui, folder + "/purchase_plans_failed.png") && ok;

    offerSamplePlans(app);
    app.api.on("POST", "/upgrade",
               HttpResponse::json(test::js("{'success': true, 'data': {'paymentUrl': "
                                           "'https://pay.example.org/o-1', 'orderUid': 'o-1'}}")));
    app.api.on(
        "POST", "/payment/order",
        HttpResponse::json(test::js("{'success': true, 'data': {'uid': 'o-1', 'status': 'Pending'}}")));
    navigator().replaceAll("/main");
    navigator().push("/purchase");
    ok = ui.waitForRoute("/purchase") && ui.waitForItem("planCard0") && ui.waitForItem("methodRow1") && ok;
    ok = ui.click("planCard2") && ui.click("methodRow1") && ok;
    ok = shoot(ui, folder + "/purchase_selected.png") && ok;
    ui.window()->resize(360, 640);
    ok = shoot(ui, folder + "/purchase_selected_narrow.png") && ok;
    ui.window()->resize(400, 720);
    ok = ui.click("payButton") &&
         ui.waitUntil([&] { return ui.find("processingPaymentText")->isVisible(); }) && ok;
    return shoot(ui, folder + "/purchase_processing.png") && ok;
}

// The splash screen's failure view: every check of the stored sign-in refused.
bool renderSplashFailure(UiHarness &ui, AppFixture &app, const QString &folder) {
    app.api.on("POST", "/account", HttpResponse::json(test::failureReply("TokenRejected", "Refused")));
    navigator().replaceAll("/");
    const auto failed = [&] {
        const QQuickItem *button = ui.find(QStringLiteral("splashTryAgainButton"));
        return button && button->isVisible();
    };
    const bool shown = ui.waitForRoute("/") && app.advanceUntil(failed, 120s);
    return shoot(ui, folder + "/route_root_failed.png") && shown;
}

// The main screen of a phone: connecting, then connected with the traffic columns and the support link.
bool renderPhoneMainScreen(const Request &request) {
    const QString &folder = request.folder;
    AppFixture app({.platform = "android"});
    showTheme();
    showLanguage(request.language);
    fillSampleContent(app);
    test::awaitTask(App().appSettings->setShowVpnStats(true));
    UiHarness ui;
    bool ok = ui.start();
    navigator().replaceAll("/main");
    ok = ui.waitForRoute("/main") && ok;
    app.native->pushEvent("vpn_state", QStringLiteral("Connecting"));
    ok = shoot(ui, folder + "/main_connecting_phone.png") && ok;
    const qint64 started = app.clock().now().toMSecsSinceEpoch() - 754000;
    app.native->pushEvent("vpn_state", QStringLiteral("Connected"));
    app.native->pushEvent(
        "vpn_stats",
        QString(R"({"bytesIn":48332800,"bytesOut":3584000,"connectionStartDate":%1})").arg(started));
    ok = ui.waitUntil([&] { return ui.find("statsRow")->isVisible(); }) && ok;
    return shoot(ui, folder + "/main_connected_phone.png") && ok;
}

bool renderDialogs(UiHarness &ui, const QString &folder) {
    navigator().replaceAll("/");
    auto choice = test::startTask(
        showChoiceDialog("Error", "Ostrel background service is not installed. Do you want to install it?",
                         "Install service", "Continue"));
    bool ok = ui.waitForDialog();
    QTest::qWait(settleMs);
    ok = ui.saveScreenshotTo(folder + "/dialog_choice.png") && ok;
    // The longest dialog text: Linux names the missing proxy engine.
    ok = ui.click(QStringLiteral("dialogButton1")) && ui.waitForNoDialog() && ok;
    auto failure = test::startTask(showErrorDialog(qtTrId("DesktopServiceEngineMissingDialogText")));
    ok = ui.waitForDialog() && ok;
    QTest::qWait(settleMs);
    ok = ui.saveScreenshotTo(folder + "/dialog_engine_missing.png") && ok;
    return ui.click(QStringLiteral("dialogButton0")) && ui.waitForNoDialog() && ok;
}

bool renderKit(const QString &folder) {
    QFile gallery(QStringLiteral(OSTREL_KIT_GALLERY));
    UiHarness ui;
    if (!gallery.open(QIODevice::ReadOnly) || !ui.startWithQml(gallery.readAll())) return false;
    QTest::qWait(settleMs);
    return ui.saveScreenshotTo(folder + "/kit.png");
}

} // namespace

int main(int argc, char *argv[]) {
    ostrel::test::isolateUserFolders();
    QGuiApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Ostrel"));
    QCoreApplication::setApplicationName(QStringLiteral("Ostrel"));
    const std::optional<Request> request = readRequest(app);
    if (!request) return 2;
    const QString &folder = request->folder;
    QDir().mkpath(folder);
    timings().desktopMonitorPeriod = 200ms;

    showLanguage(request->language);
    Appearance::instance().setChoice(requestedTheme());
    bool ok = request->hold || renderKit(folder);
    {
        // A signed-in account on a clock that stands still until moved: the splash screen stays at
        // "Logging ..." under every other route.
        AppFixture app;
        showTheme();
        showLanguage(request->language);
        fillSampleContent(app);
        UiHarness ui;
        if (request->hold) return ui.start() && renderRoutes(ui, folder, true) ? 0 : 1;
        ok = ui.start() && renderRoutes(ui, folder) && renderDesktopMainScreen(ui, app, folder) &&
             renderAffiliateScreens(ui, app, folder) && renderPurchaseScreen(ui, app, folder) &&
             renderSplashFailure(ui, app, folder) && renderDialogs(ui, folder) &&
             renderAccountScreens(ui, app, folder) && renderNodeList(ui, app, folder) &&
             renderLogScreen(ui, folder) && ok;
    }
    ok = renderPhoneMainScreen(*request) && ok;
    ok = screens::renderSettingsScreens(folder) && ok;
    qInfo().noquote() << (ok ? "Screens written to" : "Some screens could not be drawn; see") << folder;
    return ok ? 0 : 1;
}
