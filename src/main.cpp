#include "app/app.h"
#include "app/configuration.h"
#include "app/root_view.h"
#include "app/startup_error_window.h"
#include "i18n/language_switcher.h"
#include "platform/crash_reporter.h"
#include "platform/logging.h"
#include "platform/sentry_crash_reporter.h"
#include "platform/startup_timeline.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QIcon>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(OstrelPlugin)

namespace {

const char *const versionText = OSTREL_VERSION " build " QT_STRINGIFY(OSTREL_BUILD_NUMBER);

bool asksForHelpOrVersion(int argc, char **argv) {
    for (int i = 1; i < argc; ++i)
        for (const char *option : {"-h", "--help", "-?", "--help-all", "-v", "--version"})
            if (qstrcmp(argv[i], option) == 0) return true;
    return false;
}

// --help and --version print and exit before any window system is needed. The short-lived application
// object is built only for them: destroying an application runs Qt's clean-up routines, which also drop the
// accessibility factory that Qt Quick installs when it is loaded, and the window would then be missing
// for screen readers.
void parseCommandLine(int &argc, char **argv) {
    if (!asksForHelpOrVersion(argc, argv)) return;
    const QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Ostrel"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(versionText));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Ostrel VPN and proxy client"));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    // Options of the window system (-platform, -style, ...) are left to the application object.
    parser.parse(QCoreApplication::arguments());
    if (parser.isSet(version)) parser.showVersion();
    if (parser.isSet(help)) parser.showHelp();
}

// Ends the process with a failure once the user has read the reason and closed the window.
void showStartupError(const QString &reason) {
    qCCritical(lcApp).noquote() << "Start-up failed:" << reason;
    auto *window = new ostrel::StartupErrorWindow(reason);
    QObject::connect(qGuiApp, &QGuiApplication::lastWindowClosed, qGuiApp, [] { QCoreApplication::exit(1); });
    window->show();
}

// For scripts/bench: mark the first frame of the root view, and leave then when asked.
void markFirstFrame(QQuickWindow *window) {
    static const bool exitAfterFirstFrame = qEnvironmentVariableIsSet("OSTREL_EXIT_AFTER_FIRST_FRAME");
    QObject::connect(
        window, &QQuickWindow::frameSwapped, qGuiApp,
        [] {
            ostrel::markStartup("first frame drawn");
            if (exitAfterFirstFrame) QCoreApplication::exit(0);
        },
        Qt::SingleShotConnection);
}

QCoro::Task<> mainAsync(ostrel::RootView &rootView) {
    try {
        ostrel::startCrashReporter(ostrel::chooseCrashEndpoint(ostrel::configuration().crashEndpoints));
        ostrel::markStartup("crash reporter started");
        // Nothing is shown before the facade is ready; it restores the stored language first.
        co_await ostrel::App().initialize();
        ostrel::markStartup("facade initialised");
        ostrel::LanguageSwitcher::instance().start();
        ostrel::markStartup("catalogue loaded");
        if (!rootView.load()) {
            showStartupError(rootView.errorText());
            co_return;
        }
        ostrel::markStartup("first page built");
        markFirstFrame(rootView.window());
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
    parseCommandLine(argc, argv);
    QGuiApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Ostrel"));
    QCoreApplication::setApplicationName(QStringLiteral("Ostrel"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(versionText));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Ostrel"));
    QGuiApplication::setWindowIcon(QIcon(QStringLiteral(":/assets/ostrel.png")));
    QGuiApplication::setDesktopFileName(QStringLiteral("ostrel"));

    ostrel::markStartup("application created");

    int status = 0;
    {
        ostrel::RootView rootView;
        ostrel::markStartup("QML engine created");
        // A task starts at once and runs on the event loop; the root view outlives it.
        QCoro::Task<> startup = mainAsync(rootView);
        status = QGuiApplication::exec();
    }
    // The screens are gone; the facade goes next, while the tables its members leave still exist.
    ostrel::endApp();
    return status;
}
