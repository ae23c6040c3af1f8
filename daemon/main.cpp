// ostrel-service: the background service of the Linux client. It answers the client on 127.0.0.1 and
// runs the proxy engine that carries the traffic of the local SOCKS ports to the chosen region.

#include "core/background_service.h"
#include "core/service_log.h"
#include "platform/log/log_file_sink.h"
#include "platform/log/log_files.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QSocketNotifier>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Exit statuses after which the user unit does not restart the service: the engine is missing, or this
// user's service runs already.
constexpr int exitEngineMissing = 3;
constexpr int exitAlreadyRunning = 4;

int signalPipe[2] = {-1, -1};

void onTerminationSignal(int) {
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
}

// SIGTERM (from the service manager) and SIGINT end the event loop, so that the engine and the files go
// with the service.
void quitOnTerminationSignals() {
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalPipe) != 0) return;
    auto *notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, qApp);
    QObject::connect(notifier, &QSocketNotifier::activated, qApp, [] { QCoreApplication::quit(); });
    struct sigaction action = {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

} // namespace

int main(int argc, char *argv[]) {
    // Qt's own event loop rather than GLib's, which the service has no use for: GLib's signals its wake-up
    // file for every posted event, about a dozen system calls more for each request of the client, which
    // asks every second.
    qputenv("QT_NO_GLIB", "1");
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("ostrel-service"));
    QCoreApplication::setApplicationVersion(QStringLiteral(OSTREL_VERSION));
    qSetMessagePattern(QStringLiteral("%{if-category}%{category}: %{endif}%{message}"));
    // The log screen and the diagnostics export of the client read this file.
    const ostrel::LogFileSink logFile(ostrel::logFilePath(ostrel::LogName::Service));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("The Ostrel background service for this user."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption port(
        QStringLiteral("port"), QStringLiteral("Listen on 127.0.0.1:<port> (another free port when taken)."),
        QStringLiteral("port"), QStringLiteral("33337"));
    const QCommandLineOption engine(QStringLiteral("engine"), QStringLiteral("The proxy engine to run."),
                                    QStringLiteral("program"), QStringLiteral("/usr/bin/v2ray"));
    parser.addOptions({port, engine});
    parser.process(app);

    bool portOk = false;
    const uint portNumber = parser.value(port).toUInt(&portOk);
    if (!portOk || portNumber > 65535) {
        qCCritical(lcService).noquote() << "Not a port:" << parser.value(port);
        return 2;
    }
    const QFileInfo engineProgram(parser.value(engine));
    if (!engineProgram.isFile() || !engineProgram.isExecutable()) {
        qCCritical(lcService).noquote()
            << "The proxy engine" << engineProgram.filePath()
            << "is not installed. Install the package v2ray (sudo apt install v2ray).";
        return exitEngineMissing;
    }

    quitOnTerminationSignals();
    ostrel::service::BackgroundService service({.engineProgram = engineProgram.absoluteFilePath(),
                                                .paths = ostrel::service::ServicePaths::fromEnvironment(),
                                                .port = quint16(portNumber)});
    switch (service.start()) {
    case ostrel::service::BackgroundService::Start::Started:
        return QCoreApplication::exec();
    case ostrel::service::BackgroundService::Start::AlreadyRunning:
        return exitAlreadyRunning;
    case ostrel::service::BackgroundService::Start::Failed:
        break;
    }
    return 1;
}
