// A client signed in at the sandbox, without a window, for scripts/bench --tunnel: signs up a new account
// (OSTREL_API_HOSTS), selects the region named by its argument, then answers the command line on its
// instance socket as the client does (`ostrel --connect` starts the tunnel through the background
// service). It reads the live traffic as it does while its window shows. Prints "ready" once it listens,
// and runs until it is ended.

#include "app/app.h"
#include "desktop/instance_commands.h"
#include "desktop/instance_socket.h"
#include "sandbox_sign_up.h"

#include <QGuiApplication>
#include <QtQml/qqmlextensionplugin.h>
#include <cstdio>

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
        // As with the main window shown: the live traffic is asked for every second (unless the bench
        // measures the hidden window: OSTREL_BENCH_HIDDEN).
        ostrel::App().trafficMeter->setWatched(!qEnvironmentVariableIsSet("OSTREL_BENCH_HIDDEN"));
        std::printf("ready\n");
        std::fflush(stdout);
    } catch (const std::exception &error) {
        std::fprintf(stderr, "%s\n", error.what());
        QCoreApplication::exit(1);
    }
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
        server.setHandler(
            [&commands](ostrel::InstanceRequest request) { return commands.answer(std::move(request)); });
        QCoro::Task<> ready =
            prepare(QCoreApplication::arguments().value(1, QStringLiteral("us-free")), server);
        status = QGuiApplication::exec();
    }
    ostrel::endApp();
    return status;
}
