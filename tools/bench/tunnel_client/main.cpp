// A client signed in at the sandbox, without a window, for scripts/bench --tunnel: signs up a new account
// (OSTREL_API_HOSTS), selects the region named by its argument, then answers the command line on its
// instance socket as the client does (`ostrel --connect` starts the tunnel through the background
// service). It reads the live traffic as it does while its window shows. Prints "ready" once it listens,
// and runs until it is ended.

#include "app/app.h"
#include "desktop/instance_commands.h"
#include "desktop/instance_socket.h"
#include "i18n/language_switcher.h"

#include <QCoroNetworkReply>
#include <QDateTime>
#include <QGuiApplication>
#include <QNetworkAccessManager>
#include <QtQml/qqmlextensionplugin.h>
#include <cstdio>
#include <nlohmann/json.hpp>

Q_IMPORT_QML_PLUGIN(OstrelPlugin)

namespace {

QCoro::Task<QString> registrationCode(QString email) {
    const QString host = qEnvironmentVariable("OSTREL_API_HOSTS").section(u',', 0, 0);
    QNetworkAccessManager network;
    std::unique_ptr<QNetworkReply> reply(
        co_await network.get(QNetworkRequest(QUrl("http://" + host + "/sandbox/codes.json"))));
    const auto list = nlohmann::json::parse(reply->readAll().toStdString(), nullptr, false);
    for (const auto &code : list.value("codes", nlohmann::json::array()))
        if (code.value("email", "") == email.toStdString())
            co_return QString::fromStdString(code.value("code", ""));
    co_return QString();
}

// Signs up and selects the region `idname`; a non-zero status tells which step failed.
QCoro::Task<int> signUpAndSelect(QString idname) {
    co_await ostrel::App().initialize();
    ostrel::LanguageSwitcher::instance().start();
    const QString email = QStringLiteral("tunnel%1@example.org").arg(QDateTime::currentMSecsSinceEpoch());
    const QString password = QStringLiteral("bench-password-1");
    const bool sent = co_await ostrel::App().sendRegistrationCode(email);
    if (!sent) co_return 2;
    const QString code = co_await registrationCode(email);
    const bool registered = co_await ostrel::App().register2(email, password, code);
    if (!registered) co_return 3;
    const auto nodes = co_await ostrel::App().updateNodeList();
    for (const ostrel::VpnNode &node : nodes.value_or(QList<ostrel::VpnNode>())) {
        if (node.idname != idname) continue;
        ostrel::App().selectNode(node);
        co_return 0;
    }
    co_return 4;
}

QCoro::Task<> prepare(QString idname, ostrel::InstanceServer &server) {
    try {
        const int status = co_await signUpAndSelect(idname);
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
