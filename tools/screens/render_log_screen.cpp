/*
 * Writes made-up client and service log files to the paths logFilePath gives. It then opens the
 * log screen through settings and selects lines with the keyboard. Screenshots are saved of the
 * long client log, of that log filtered by "warning", and of the service tab.
 */
#include "render_log_screen.h"

#include "app/navigator.h"
#include "platform/log/log_files.h"
#include "render_shot.h"
#include "support/app_fixture.h"
#include "support/ui_harness.h"

#include <QDir>
#include <QFile>
#include <QQuickItem>
#include <QTest>

namespace ostrel {

namespace {

// Lines as the sink writes them, over a working day: mostly information, now and then a warning or a
// failure, some long enough to wrap, and a message of two lines.
QByteArray sampleLog(int lines) {
    const QList<QByteArray> messages{
        "info ostrel.vpn: Service is running on port 33337",
        "info ostrel.app: Starting GUI (1.125)",
        "warning ostrel.api: Error calling api method 1 /account: Operation timed out after 30000 ms, trying "
        "the next address https://api2.example.net/account",
        "info ostrel.ui: Diagnostics saved to /home/ann/Downloads/ostrel-diagnostics-2024-05-01.tar.gz",
        "critical ostrel.vpn: The background service did not answer /enable_proxy in time",
        "warning ostrel.vpn: Request /proxy_stats to the background service failed: Connection refused\n"
        "    (the service restarts within a few seconds)",
        "info ostrel.desktop: Tray icon registered with the desktop's tray host",
    };
    QByteArray log;
    for (int line = 0; line < lines; ++line) {
        const int seconds = (8 * 3600 + line * 2) % (24 * 3600);
        const QByteArray stamp = "2024-05-01T" + QByteArray::number(seconds / 3600).rightJustified(2, '0') +
                                 ':' + QByteArray::number(seconds / 60 % 60).rightJustified(2, '0') + ':' +
                                 QByteArray::number(seconds % 60).rightJustified(2, '0') + ".125+02:00 ";
        log += stamp + messages[(line * 5 + line / 3) % messages.size()] + '\n';
    }
    return log;
}

bool write(const QString &path, const QByteArray &bytes) {
    // mkpath creates the log folder first, so open does not fail on a missing folder. The result
    // is true only when every byte was written.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

bool renderLogScreen(test::UiHarness &ui, const QString &folder) {
    // 40000 client lines make the list long. The service log has 300 lines with "service." in
    // place of "ostrel.", so its tab looks different.
    bool ok = write(logFilePath(LogName::Client), sampleLog(40000)) &&
              write(logFilePath(LogName::Service), sampleLog(300).replace("ostrel.", "service."));
    navigator().replaceAll("/main");
    navigator().push("/settings");
    navigator().push("/logs");
    // Also waits for the logLines item, since the focus and key presses below act on it.
    ok = ui.waitForRoute("/logs") && ui.waitForItem("logLines") && ok;
    // The newest three lines selected with Shift and the arrows.
    ui.find("logLines")->forceActiveFocus();
    for (int press = 0; press < 3; ++press)
        QTest::keyClick(ui.window(), Qt::Key_Up, press == 0 ? Qt::NoModifier : Qt::ShiftModifier);
    ok = shoot(ui, folder + "/logs_long.png") && ok;
    ok = ui.type("logFilterField", "warning") && ok;
    ok = shoot(ui, folder + "/logs_filtered.png") && ok;
    ok = ui.click("logTabService") && ok;
    return shoot(ui, folder + "/logs_service.png") && ok;
}

} // namespace ostrel
