/*
 * Drives the client's facade through a sign-up against the sandbox. The steps run in order:
 * initialise, ask for an e-mail code, read that code back from the sandbox's codes.json page,
 * register, fetch the node list and select the region asked for. Each failing step ends the task
 * with its own status.
 */
#include "sandbox_sign_up.h"

#include "app/app.h"
#include "i18n/language_switcher.h"

#include <QCoroNetworkReply>
#include <QDateTime>
#include <QNetworkAccessManager>
#include <nlohmann/json.hpp>

namespace ostrel::tools {

QCoro::Task<QString> registrationCode(QString email) {
    // Only the first comma-separated host is used, over plain HTTP; the unique_ptr deletes the
    // reply when the coroutine ends.
    const QString host = qEnvironmentVariable("OSTREL_API_HOSTS").section(u',', 0, 0);
    QNetworkAccessManager network;
    std::unique_ptr<QNetworkReply> reply(
        co_await network.get(QNetworkRequest(QUrl("http://" + host + "/sandbox/codes.json"))));
    const auto list = nlohmann::json::parse(reply->readAll().toStdString(), nullptr, false);
    // Returns the first entry, in the page's order, whose email matches.
    for (const auto &code : list.value("codes", nlohmann::json::array()))
        if (code.value("email", "") == email.toStdString())
            co_return QString::fromStdString(code.value("code", ""));
    co_return QString();
}

QCoro::Task<int> signUpAndSelect(QString idname) {
    co_await App().initialize();
    LanguageSwitcher::instance().start();
    // Milliseconds since the epoch make the address new on each run.
    const QString email = QStringLiteral("tunnel%1@example.org").arg(QDateTime::currentMSecsSinceEpoch());
    const QString password = QStringLiteral("bench-password-1");
    const bool sent = co_await App().sendRegistrationCode(email);
    if (!sent) co_return 2;
    const QString code = co_await registrationCode(email);
    const bool registered = co_await App().register2(email, password, code);
    if (!registered) co_return 3;
    // A failed node list update counts as an empty list, so it ends with 4.
    const auto nodes = co_await App().updateNodeList();
    for (const VpnNode &node : nodes.value_or(QList<VpnNode>())) {
        if (node.idname != idname) continue;
        App().selectNode(node);
        co_return 0;
    }
    co_return 4;
}

} // namespace ostrel::tools
