// A client signed in at the sandbox, without a window, for scripts/bench --tunnel: signs up a new account
// (OSTREL_API_HOSTS), selects the region named by its argument, then answers the command line on its
// instance socket as the client does (`ostrel --connect` starts the tunnel through the background
// service). It reads the live traffic as the client does while its window shows once a line "shown"
// arrives on its standard input, and stops again at "hidden" (it starts hidden). Prints "ready" once it
// listens, and runs until it is ended.

#include "app/app.h"
#include "desktop/instance_commands.h"
#include "desktop/instance_socket.h"
#include "sandbox_sign_up.h"

#include <QGuiApplication>
#include <QSocketNotifier>
#include <QtQml/qqmlextensionplugin.h>
#include <cstdio>
#include <unistd.h>

Q_IMPORT_QML_PLUGIN(OstrelPlugin)

namespace {

QCoro::Task<> prepare(QString idname, ostrel::InstanceServer &server) {
    try {
        const int status = co_await ostrel::tools::signUpAndSelect(idname);
        if (status != 0 || !server.listen(ostrel::instanceSocketPath())) {
            std::fprintf(stderr, "tunnel_bench_client: not ready (%d)\n", status);
            QCoreApplication::exit(status ? status : 5);
            co_return;
        }
        std::printf("ready\n");
        std::fflush(stdout);
    } catch (const std::exception &error) {
        std::fprintf(stderr, "%s\n", error.what());
        QCoreApplication::exit(1);
    }
}

// "shown" and "hidden" on standard input: the main window's visibility, which decides whether the live
// traffic is asked for every second.
void followWindowFromInput(QSocketNotifier &input) {
    QObject::connect(&input, &QSocketNotifier::activated, [&input] {
        char line[64];
        const ssize_t size = read(STDIN_FILENO, line, sizeof line);
        if (size <= 0) {
            input.setEnabled(false);
            return;
        }
        const QByteArray last = QByteArray(line, size).trimmed().split('\n').last().trimmed();
        ostrel::App().trafficMeter->setWatched(last == "shown");
    });
}

} // namespace

int main(int argc, char *argv[]) {
    QGuiApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Ostrel"));
    QCoreApplication::setApplicationName(QStringLiteral("Ostrel"));
    int status = 1;
    {
        ostrel::InstanceServer server;
        ostrel::InstanceCommands commands([] {});
        QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
        followWindowFromInput(input);
        server.setHandler(
            [&commands](ostrel::InstanceRequest request) { return commands.answer(std::move(request)); });
        QCoro::Task<> ready =
            prepare(QCoreApplication::arguments().value(1, QStringLiteral("us-free")), server);
        status = QGuiApplication::exec();
    }
    ostrel::endApp();
    return status;
}
