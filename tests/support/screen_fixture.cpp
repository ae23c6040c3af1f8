/*
 * Builds a started app for screen tests: the constructor resets the shared background fake, sets
 * OSTREL_PLATFORM, scripts the native side for phones, points the API server list at the local
 * fake and runs App().initialize to its end with settings in a temporary folder. The destructor
 * lets an account refresh settle, then clears the route stack and resets the app. Static helpers
 * make accounts, nodes and node list replies for the fakes.
 */
#include "support/screen_fixture.h"

#include "api/api_server.h"
#include "api/desktop_api_service.h"
#include "app/app.h"
#include "app/navigator.h"
#include "platform/clock.h"
#include "support/task_outcome.h"

#include <QTest>

namespace ostrel::test {

ScreenFixture::ScreenFixture(const QByteArray &platform) {
    // The background fake outlives each fixture, so requests left by earlier fixtures are cleared
    // before this one starts.
    backgroundService().clearRequests();
    backgroundService().answer("/proxy_stats", "false");
    DesktopApiService::resetApiBaseUrl();
    qputenv("OSTREL_PLATFORM", platform);
    if (platform == "android" || platform == "ios") {
        native = std::make_unique<FakeNativeSide>();
        native->answer(
            "device_info", "packageInfo",
            QVariantMap{{"version", QStringLiteral("1.0.0")}, {"buildNumber", QStringLiteral("125")}});
        native->answer("device_info", "deviceIdentifier", QStringLiteral("device-1"));
        native->answer("device_info", "deviceName", QStringLiteral("Ann's phone"));
        native->answer("vpn_channel", "getConnectionState", QStringLiteral("Disconnected"));
        native->answer("vpn_channel", "getConnectionStats", QStringLiteral(R"({"bytesIn":0,"bytesOut":0})"));
        native->answer("vpn_channel", "startConnection", QVariant());
        native->answer("vpn_channel", "stopConnection", QVariant());
    }
    const QString host = api.hostAndPort();
    // All five entries are the same fake, so moving on to another entry still reaches it.
    ApiServer::_resetForTesting(QStringList{host, host, host, host, host});
    ApiServer::_tryNextApiBaseURL(); // the plain http entry of the first host: the fake speaks no TLS
    AppStores stores{std::make_unique<QSettings>(m_folder.filePath("Ostrel.conf"), QSettings::IniFormat),
                     std::make_unique<MemoryCredentialStore>()};
    // awaitTask rethrows what initialize throws and throws when it runs past 60 seconds; otherwise
    // its result becomes m_started.
    m_started = awaitTask(App().initialize(std::move(stores)));
}

ScreenFixture::~ScreenFixture() {
    // An account refresh still on its way would fail over to the next test's addresses.
    [[maybe_unused]] const bool settled = QTest::qWaitFor([] { return !App().isUpdatingAccount; }, 3000);
    navigator().replaceAll(QStringLiteral("/"));
    resetAppForTesting();
    qunsetenv("OSTREL_PLATFORM");
}

void ScreenFixture::signIn(const Account &account) {
    App().authData = AuthData{QStringLiteral("access-1"), QStringLiteral("refresh-1")};
    App().account = account;
    // A refresh (the main screen asks for one when it is uncovered) brings the same account back.
    const nlohmann::ordered_json reply = {{"success", true}, {"account", account.toJson()}};
    api.on("POST", "/account", HttpResponse::json(QByteArray::fromStdString(reply.dump())));
}

FakeBackgroundService &ScreenFixture::backgroundService() {
    // Made once per process and never deleted; OSTREL_SERVICE_URL is set on first use, before any
    // fixture starts the app, because the client reads that address once per process.
    static FakeBackgroundService *const service = [] {
        auto *created = new FakeBackgroundService();
        qputenv("OSTREL_SERVICE_URL", created->baseUrl().toUtf8());
        return created;
    }();
    return *service;
}

Account ScreenFixture::account(AccountType type, bool expired) {
    // Dates count from clock().now(), so they follow a fake clock: expired gives now minus one
    // day, otherwise now plus 30 days.
    const QDateTime end = clock().now().addDays(expired ? -1 : 30);
    Account account;
    account.uid = QStringLiteral("u1");
    account.type = type;
    account.email = QStringLiteral("ann@example.org");
    // Only PRO gets expirationDate; every other type gets trialExpirationDate, and only FREE may
    // upgrade.
    if (type == AccountType::PRO)
        account.expirationDate = end;
    else
        account.trialExpirationDate = end;
    account.canUpgradeToPro = type == AccountType::FREE;
    return account;
}

VpnNode ScreenFixture::node(const QString &idname, const QString &name, const QString &country,
                            VpnNodeType type) {
    VpnNode node;
    node.idname = idname;
    node.name = name;
    node.country = country;
    node.type = type;
    // The host follows the id, e.g. "de1" gives "de1.nodes.example.org"; port keeps its VpnNode
    // default.
    node.host = idname + ".nodes.example.org";
    node.path = QStringLiteral("/tunnel");
    return node;
}

QByteArray ScreenFixture::nodeListReply(const QList<VpnNode> &nodes) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const VpnNode &node : nodes)
        list.push_back({{"idname", node.idname.toStdString()},
                        {"name", node.name.toStdString()},
                        {"country", node.country.toStdString()},
                        {"type", node.type == VpnNodeType::PRO ? "pro" : "free"},
                        {"transport", "wss"},
                        {"host", node.host.toStdString()},
                        {"port", node.port},
                        {"path", node.path.toStdString()}});
    const nlohmann::ordered_json reply = {{"success", true}, {"nodes", list}};
    return QByteArray::fromStdString(reply.dump());
}

} // namespace ostrel::test
