/*
 * Draws the settings screens in two separate fixtures, one on the desktop and one on Android, each
 * with its own signed-in sample account and harness window. Each picture is reached by first
 * changing the fixture's state (account, app mode, the answers of the service or the native side,
 * the locale), then rebuilding the page stack over /main. State that later shots must not see is
 * put back afterwards. renderSettingsScreens runs both passes whatever the other's outcome.
 */
#include "render_settings_screens.h"

#include "app/app.h"
#include "app/navigator.h"
#include "i18n/language_switcher.h"
#include "render_shot.h"
#include "screens/settings/app_list_screen.h"
#include "support/app_fixture.h"
#include "support/task_outcome.h"
#include "support/ui_harness.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>

namespace ostrel::screens {

using test::AppFixture;
using test::UiHarness;
using namespace std::chrono_literals;

namespace {

// `route` over the main screen, as the settings button and the rows open them.
bool showOverMain(UiHarness &ui, const QStringList &routes) {
    // Replacing the stack first means each call starts from the main screen alone, whatever the
    // previous shot left open.
    navigator().replaceAll("/main");
    for (const QString &route : routes)
        navigator().push(route);
    // `routes` must hold at least one route, because last() has nothing to return on an empty
    // list.
    return ui.waitForRoute(routes.last());
}

Account sampleAccount(bool canUpgradeToPro) {
    // A free account when it can upgrade and a PRO one when it cannot; the referrer binding
    // follows the same flag.
    Account account = AppFixture::account(canUpgradeToPro ? AccountType::FREE : AccountType::PRO);
    account.username = QStringLiteral("ann.lee");
    account.canUpgradeToPro = canUpgradeToPro;
    account.canBindReferrer = canUpgradeToPro;
    account.shareAppText = QStringLiteral("Try Ostrel: https://ostrel.app/r/ann");
    return account;
}

QByteArray sampleIcon(const QColor &color) {
    // A 96-pixel transparent square with a rounded tile inset by 4 pixels, returned as PNG bytes
    // to serve as an installed app's icon in the app list.
    QImage image(96, 96, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(color);
    painter.setPen(Qt::NoPen);
    painter.drawRoundedRect(QRect(4, 4, 88, 88), 22, 22);
    painter.end();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

// Desktop, free account: the settings with the development line, then connected with a PRO account
// (the global-routing switch held), the DNS screen with a changed choice, the SOCKS ports with the
// opening warnings, the language list with Traditional Chinese, and the settings in Russian.
bool renderDesktop(const QString &folder) {
    AppFixture app;
    showTheme();
    app.signIn(sampleAccount(true));
    UiHarness ui;
    bool ok = ui.start();

    // Set before the first shot so the settings show the development line, and put back to
    // production after the tall shot.
    App().setAppMode("development");
    App().changeSecondaryDNS("1.0.0.1");
    ok = showOverMain(ui, {"/settings"}) && ok;
    ok = shoot(ui, folder + "/settings_free_development.png") && ok;
    // The whole list down to the version line, in a window tall enough for it.
    ui.window()->resize(400, 1180);
    ok = shoot(ui, folder + "/settings_free_development_whole.png") && ok;
    ui.window()->resize(400, 720);
    App().setAppMode("production");

    app.signIn(sampleAccount(false));
    // The service reports a connection that started a minute ago, and the fake clock is advanced
    // for up to 5 seconds until the client sees it as connected.
    app.service.answer("/proxy_stats", QByteArray::number(app.clock().now().toMSecsSinceEpoch() - 60000));
    ok = app.advanceUntil([] { return !App().isDisconnected(); }, 5s) && ok;
    ok = showOverMain(ui, {"/settings"}) && ok;
    ok = shoot(ui, folder + "/settings_pro_connected.png") && ok;
    ok = showOverMain(ui, {"/settings", "/dns"}) && ok;
    ok = shoot(ui, folder + "/dns_connected.png") && ok;
    // Answering false makes the later shots disconnected again.
    app.service.answer("/proxy_stats", "false");

    // The service reports the port as unavailable so the SOCKS screen shows its warning; the check
    // below makes sure the item exists before reading whether it is visible.
    app.service.answer("/isportavailable", "false");
    ok = showOverMain(ui, {"/settings", "/settings/socksport"}) && ok;
    ok =
        ui.waitUntil([&] { return ui.find("socks5Warning") && ui.find("socks5Warning")->isVisible(); }) && ok;
    ok = shoot(ui, folder + "/socksport_unavailable.png") && ok;
    // Restored so that later checks find ports available.
    app.service.answer("/isportavailable", "true");

    // Stored as the UI locale before the language list opens, so the list has Traditional Chinese
    // chosen.
    App().appSettings->saveUILocale(QLocale("zh_TW"));
    ok = showOverMain(ui, {"/settings", "/language"}) && ok;
    ok = shoot(ui, folder + "/language_zh_TW.png") && ok;
    App().changeLocale(Locale("ru", "RU"));
    ok = showOverMain(ui, {"/settings"}) && ok;
    ok = shoot(ui, folder + "/settings_russian.png") && ok;
    // Back to English for whatever the process draws next.
    App().changeLocale(Locale("en", "US"));
    return ok;
}

// Android: the settings with the disallowed-apps group, and the app list with two chosen.
bool renderPhone(const QString &folder) {
    AppFixture app({.platform = "android"});
    showTheme();
    app.signIn(sampleAccount(true));
    // The installed-apps query gets an empty answer, so the app list stays loading until the
    // app_list event below brings the entries.
    app.native->answer("vpn_channel", "queryInstalledApps", QVariant());
    // Stored before the window starts; Bank and Mail among the entries below are these two
    // packages.
    test::awaitTask(App().appSettings->setDisallowAppList({"org.example.mail", "org.example.bank"}));
    UiHarness ui;
    bool ok = ui.start();
    ok = showOverMain(ui, {"/settings"}) && ok;
    ok = shoot(ui, folder + "/settings_android.png") && ok;

    // Only the settings lie under the app list, which gets its title and the stored disallowed
    // packages as arguments.
    navigator().replaceAll("/settings");
    navigator().push("/apps", QVariant::fromValue(AppListArguments{"Select disallowed apps",
                                                                   App().appSettings->getDisallowAppList()}));
    ok = ui.waitForRoute("/apps") && ok;
    ok = shoot(ui, folder + "/apps_loading.png") && ok;
    const auto appEntry = [](const QString &name, const QString &package, const QColor &color) {
        return QVariantMap{{"name", name}, {"icon", sampleIcon(color)}, {"package_name", package}};
    };
    app.native->pushEvent("app_list", QVariantList{appEntry("Bank", "org.example.bank", "#2E7D32"),
                                                   appEntry("Browser", "org.example.browser", "#1565C0"),
                                                   appEntry("Mail", "org.example.mail", "#EF6C00"),
                                                   appEntry("Maps", "org.example.maps", "#6A1B9A")});
    // appRow3 is the fourth and last entry, so the shot waits for the whole list.
    ok = ui.waitUntil([&] { return ui.find("appRow3") != nullptr; }) && ok;
    ok = shoot(ui, folder + "/apps_chosen.png") && ok;
    return ok;
}

} // namespace

bool renderSettingsScreens(const QString &folder) {
    // Both passes run even when the desktop one fails, and each builds and drops its own fixture.
    const bool desktop = renderDesktop(folder);
    const bool phone = renderPhone(folder);
    return desktop && phone;
}

} // namespace ostrel::screens
