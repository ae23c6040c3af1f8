// Draws every route of the route table, the shared kit and the dialogs to PNG files, for looking at
// them: render_screens <output folder>.

#include "app/navigator.h"
#include "app/route_table.h"
#include "i18n/language_switcher.h"
#include "support/task_outcome.h"
#include "support/test_main.h"
#include "support/ui_harness.h"
#include "ui/dialogs.h"

#include <QFile>

using namespace ostrel;
using ostrel::test::UiHarness;

namespace {

// A page has its first frame drawn and its first load started before it is taken.
constexpr int settleMs = 600;

QString fileNameOf(const QString &route) {
    return route == "/" ? QStringLiteral("route_root") : "route" + QString(route).replace('/', '_');
}

bool renderRoutes(UiHarness &ui, const QString &folder) {
    bool ok = true;
    for (const RouteEntry &entry : RouteTable::entries()) {
        // Each route over the first one, so that its back button shows as it does in use.
        navigator().replaceAll("/");
        if (entry.name != "/") navigator().push(entry.name);
        ok = ui.waitForRoute(entry.name) && ok;
        QTest::qWait(settleMs);
        ok = ui.saveScreenshotTo(folder + '/' + fileNameOf(entry.name) + ".png") && ok;
    }
    return ok;
}

bool renderDialogs(UiHarness &ui, const QString &folder) {
    navigator().replaceAll("/");
    auto choice = test::startTask(
        showChoiceDialog("Error", "Ostrel background service is not installed. Do you want to install it?",
                         "Install service", "Continue"));
    const bool shown = ui.waitForDialog();
    QTest::qWait(settleMs);
    return shown && ui.saveScreenshotTo(folder + "/dialog_choice.png");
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
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("out/screens");
    QDir().mkpath(folder);
    // The texts of the device's language, as the client shows them.
    LanguageSwitcher::instance().start();

    bool ok = renderKit(folder);
    {
        UiHarness ui;
        ok = ui.start() && renderRoutes(ui, folder) && renderDialogs(ui, folder) && ok;
    }
    qInfo().noquote() << (ok ? "Screens written to" : "Some screens could not be drawn; see") << folder;
    return ok ? 0 : 1;
}
