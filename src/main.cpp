#include "app/app.h"
#include "app/configuration.h"
#include "app/root_view.h"
#include "app/startup_error_window.h"
#include "desktop/command_line.h"
#include "desktop/desktop_shell.h"
#include "desktop/instance_socket.h"
#include "i18n/language_switcher.h"
#include "platform/crash_reporter.h"
#include "platform/keychain_credential_store.h"
#include "platform/log/log_file_sink.h"
#include "platform/log/log_files.h"
#include "platform/logging.h"
#include "platform/platform.h"
#include "platform/sentry_crash_reporter.h"
#include "platform/startup_timeline.h"
#include "ui/appearance.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QTextStream>
#include <QThreadPool>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(OstrelPlugin)

namespace {

const char *const versionText = OSTREL_VERSION " build " QT_STRINGIFY(OSTREL_BUILD_NUMBER);

QStringList argumentsOf(int argc, char **argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

// Help, version, wrong usage and the commands for the running client need no window: they run on a
// core application only. The GUI application is never built in such a run (destroying one would run Qt's
// clean-up routines, which also drop the accessibility factory that Qt Quick installs).
int runWithoutWindow(int &argc, char **argv, const ostrel::CommandLine &command) {
    const QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    switch (command.kind) {
    case ostrel::CommandLine::Kind::Help:
        out << ostrel::commandLineHelp();
        return ostrel::ExitDone;
    case ostrel::CommandLine::Kind::Version:
        out << "Ostrel " << versionText << '\n';
        return ostrel::ExitDone;
    case ostrel::CommandLine::Kind::Invalid:
        err << command.error << "\nSee ostrel --help.\n";
        return ostrel::ExitUsage;
    case ostrel::CommandLine::Kind::ExportDiagnostics:
        return QCoro::waitFor(ostrel::runExportDiagnostics(command.file, out, err));
    default:
        return QCoro::waitFor(
            ostrel::runRemoteCommand(command.kind, command.region, ostrel::instanceSocketPath(), out, err));
    }
}

// One client per user: a second start raises the running client's window instead. True when this
// process is the one client (or runs without the socket, which could not be made); otherwise `status`
// holds the exit status.
bool claimInstance(ostrel::InstanceServer &server, int &status) {
    const QString path = ostrel::instanceSocketPath();
    if (server.listen(path)) return true;
    const auto reply = QCoro::waitFor(
        ostrel::askRunningInstance(path, {QStringLiteral("show"), {}}, std::chrono::seconds(5)));
    if (!reply) return true; // nobody answers and the socket cannot be made: run without it
    if (!reply->ok) qCWarning(lcDesktop).noquote() << reply->message;
    status = reply->ok ? ostrel::ExitDone : ostrel::ExitFailed;
    return false;
}

// Ends the process with a failure once the user has read the reason and closed the window.
void showStartupError(const QString &reason) {
    qCCritical(lcApp).noquote() << "Start-up failed:" << reason;
    ostrel::startCrashReportDelivery();
    auto *window = new ostrel::StartupErrorWindow(reason);
    QObject::connect(qGuiApp, &QGuiApplication::lastWindowClosed, qGuiApp, [] { QCoreApplication::exit(1); });
    window->show();
}

// What the first frame of the root view does not need waits for it: the crash reports captured so far
// (sending them loads the network stack and TLS) leave on the next turn of the event loop, or at once when
// the window starts hidden. For scripts/bench the frame is marked, and the client leaves then when asked
// (sending nothing).
void afterFirstFrame(QQuickWindow *window) {
    if (!window->isVisible()) {
        ostrel::startCrashReportDelivery();
        return;
    }
    static const bool exitAfterFirstFrame = qEnvironmentVariableIsSet("OSTREL_EXIT_AFTER_FIRST_FRAME");
    QObject::connect(
        window, &QQuickWindow::frameSwapped, qGuiApp,
        [] {
            ostrel::markStartup("first frame drawn");
            if (exitAfterFirstFrame) {
                QCoreApplication::exit(0);
                return;
            }
            QMetaObject::invokeMethod(qGuiApp, &ostrel::startCrashReportDelivery, Qt::QueuedConnection);
        },
        Qt::SingleShotConnection);
}

// What the first frame needs that can be read beside the facade's start, on worker threads: the system's
// font configuration and font list (the first text would read them on the window's thread) and the
// keychain's library (the facade's first read would load it there).
void startWarmUp(QThreadPool &pool) {
    pool.start([] { QFontDatabase::families(); });
    pool.start([] { ostrel::SystemKeychain::preload(); });
}

QCoro::Task<> mainAsync(QCoro::Task<bool> facadeReady, ostrel::RootView &rootView,
                        std::unique_ptr<ostrel::DesktopShell> &shell, ostrel::InstanceServer &server,
                        bool startHidden) {
    // The desktop's light or dark style, asked for now so that its answer is in before the first frame.
    ostrel::Appearance::instance().followDesktop(QDBusConnection::sessionBus());
    try {
        // Nothing is shown before the facade is ready; it restores the stored language first.
        co_await std::move(facadeReady);
        ostrel::markStartup("facade initialised");
        ostrel::LanguageSwitcher::instance().start();
        ostrel::markStartup("catalogue loaded");
        if (!rootView.load()) {
            showStartupError(rootView.errorText());
            co_return;
        }
        ostrel::markStartup("first page built");
        if (ostrel::isDesktop())
            shell = std::make_unique<ostrel::DesktopShell>(
                *rootView.window(), &server, ostrel::DesktopShell::Options{.startHidden = startHidden});
        else
            rootView.window()->show();
        afterFirstFrame(rootView.window());
    } catch (const std::exception &error) {
        ostrel::crashReporter().captureException(error);
        showStartupError(QString::fromUtf8(error.what()));
    }
}

} // namespace

int main(int argc, char *argv[]) {
    // The diagnostic log is one plain line per failure; QT_MESSAGE_PATTERN still overrides this.
    ostrel::markStartup("main entered");
    qSetMessagePattern(QStringLiteral("%{message}"));
    const ostrel::CommandLine command = ostrel::parseCommandLine(argumentsOf(argc, argv));
    if (command.kind != ostrel::CommandLine::Kind::OpenWindow) return runWithoutWindow(argc, argv, command);
    // From here every log line also goes to the client's log file, secrets removed.
    const ostrel::LogFileSink logFile(ostrel::logFilePath(ostrel::LogName::Client));
    QGuiApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Ostrel"));
    QCoreApplication::setApplicationName(QStringLiteral("Ostrel"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(versionText));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Ostrel"));
    QGuiApplication::setDesktopFileName(QStringLiteral("app.ostrel.Ostrel"));

    ostrel::markStartup("application created");

    int status = 0;
    ostrel::InstanceServer server;
    if (!claimInstance(server, status)) return status;
    {
        ostrel::startCrashReporter(ostrel::chooseCrashEndpoint(ostrel::configuration().crashEndpoints));
        ostrel::markStartup("crash reporter started");
        // The root view's QML is compiled on the engine's loader thread (the longest part of the start)
        // while the facade starts: the facade's waits for the keychain and the background service
        // overlap it. The loader thread starts first, as the warm-up threads share the cores with it.
        ostrel::RootView rootView;
        rootView.prepare();
        ostrel::markStartup("QML engine created");
        // Ended (waited for) before the application object, whose font database the first task reads.
        QThreadPool warmUp;
        startWarmUp(warmUp);
        // Tasks start at once and go on from the event loop; the root view and the shell outlive them.
        std::unique_ptr<ostrel::DesktopShell> shell;
        QCoro::Task<> startup =
            mainAsync(ostrel::App().initialize(), rootView, shell, server, command.hidden);
        status = QGuiApplication::exec();
    }
    // The screens are gone; the facade goes next, while the tables its members leave still exist.
    ostrel::endApp();
    ostrel::stopCrashReportDelivery();
    return status;
}
