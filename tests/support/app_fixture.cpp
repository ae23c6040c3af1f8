/*
 * Starts the application facade for one test against fakes and takes it down again, and moves time
 * and the event loop until the fakes and the client are quiet. The constructor sets the platform
 * variable, the optional fake clock and the API client's host list first, then fills the
 * preferences and credential stores and hands them to the facade; the destructor settles, empties
 * the route stack, ends the facade and settles again. settle runs events until no reply is open
 * and neither fake holds an unanswered request, and advanceUntil moves the fake clock only between
 * settles. The free functions build the services' JSON answers.
 */
#include "support/app_fixture.h"

#include "api/api_server.h"
#include "api/desktop_api_service.h"
#include "app/app.h"
#include "i18n/language_switcher.h"
#include "platform/credential_store.h"
#include "platform/keychain_credential_store.h"
#include "support/json_text.h"
#include "support/task_outcome.h"

#include <QSettings>

namespace ostrel::test {

// The default Setup is linux, signed out, on the fake clock, with tokens in memory.
AppFixture::AppFixture() : AppFixture(Setup{}) {}

AppFixture::AppFixture(StoredSignIn signIn) : AppFixture(Setup{.signIn = signIn}) {}

AppFixture::AppFixture(Setup setup) {
    // Set before the facade starts at the end of this constructor; the destructor unsets it again.
    qputenv("OSTREL_PLATFORM", setup.platform);
    if (setup.platform == "android" || setup.platform == "ios") startNativeSide();
    // m_clock is engaged only with MovedTime, and m_start is read after it, so elapsed() counts on
    // whichever clock the facade uses.
    if (setup.time == MovedTime) m_clock.emplace();
    m_start = ostrel::clock().now();
    const QString host = api.hostAndPort();
    // All five hosts are this fixture's one fake, so whichever entry the client fails over to, it
    // reaches `api`.
    ApiServer::_resetForTesting(QStringList{host, host, host, host, host});
    ApiServer::_tryNextApiBaseURL(); // the plain http entry of the first host: the fake speaks no TLS
    DesktopApiService::resetApiBaseUrl();
    // Every fixture starts in English, whatever locale an earlier test left.
    LanguageSwitcher::instance().changeLocale(Locale("en", "US"));

    // The INI file lives in the temporary folder, so each fixture starts with its own preferences
    // and they go with the folder.
    auto preferences = std::make_unique<QSettings>(folder.filePath("Ostrel.conf"), QSettings::IniFormat);
    std::unique_ptr<CredentialStore> credentials;
    if (setup.credentials == SystemKeychain)
        credentials = std::make_unique<KeychainCredentialStore>();
    else
        credentials = std::make_unique<MemoryCredentialStore>();
    // Written before the SignedIn branch, so a "Version" given in Setup::preferences is
    // overwritten when signed in.
    for (auto stored = setup.preferences.cbegin(); stored != setup.preferences.cend(); ++stored)
        preferences->setValue(stored.key(), stored.value());
    if (setup.signIn == SignedIn) {
        // Written by an earlier run of this version, so the start-up keeps it.
        preferences->setValue(QStringLiteral("Version"), AppSettings::currentVersion);
        // awaitTask waits for the write and rethrows its failure, so the token is stored before
        // the facade reads the stores.
        awaitTask(credentials->write(accessTokenEntry, storedAccessToken));
    }
    AppStores stores{std::move(preferences), std::move(credentials)};
    // The stores move into the facade; m_started keeps initialize's result for isStarted().
    m_started = awaitTask(App().initialize(std::move(stores)));
}

void AppFixture::startNativeSide() {
    // A phone reporting version 1.0.0 build 125, a fixed device identifier and name, and a
    // disconnected tunnel whose start and stop calls answer with an empty value.
    native = std::make_unique<FakeNativeSide>();
    native->answer("device_info", "packageInfo",
                   QVariantMap{{"version", QStringLiteral("1.0.0")}, {"buildNumber", QStringLiteral("125")}});
    native->answer("device_info", "deviceIdentifier", QStringLiteral("device-1"));
    native->answer("device_info", "deviceName", QStringLiteral("Ann's phone"));
    native->answer("vpn_channel", "getConnectionState", QStringLiteral("Disconnected"));
    native->answer("vpn_channel", "getConnectionStats", QStringLiteral(R"({"bytesIn":0,"bytesOut":0})"));
    native->answer("vpn_channel", "startConnection", QVariant());
    native->answer("vpn_channel", "stopConnection", QVariant());
}

const ReservedPort &AppFixture::backgroundServicePort() {
    // The client reads the service's address once per process: before its first fixture starts it.
    static const ReservedPort port;
    // A static initializer runs once, so the variable is set on the first call only; `pointed`
    // exists just to run qputenv there.
    static const bool pointed =
        qputenv("OSTREL_SERVICE_URL", "http://127.0.0.1:" + QByteArray::number(port.port()));
    Q_UNUSED(pointed)
    return port;
}

AppFixture::~AppFixture() {
    // A refresh still on its way would fail over when this fixture's fake goes away, and move the API
    // client to another base address after the next fixture has set it.
    settle();
    // Screens still shown let go of their work when their routes leave the stack.
    navigator().replaceAll(QStringLiteral("/login"));
    endApp();
    // What the facade sent on its way out reaches this fixture's fakes, not the next one's.
    settle();
    // Unset last, so the next fixture's constructor sets its own platform.
    qunsetenv("OSTREL_PLATFORM");
}

void AppFixture::signIn(const Account &account) {
    // The facade's state is set directly, with no request to the fake.
    App().authData = AuthData{QStringLiteral("access-1"), QStringLiteral("refresh-1")};
    App().account = account;
    // A refresh (the main screen asks for one when it is uncovered) brings the same account back.
    const nlohmann::ordered_json reply = {{"success", true}, {"account", account.toJson()}};
    api.on("POST", "/account", HttpResponse::json(QByteArray::fromStdString(reply.dump())));
}

FakeClock &AppFixture::clock() {
    // Aborts the test run instead of handing out a reference to a clock that does not exist.
    if (!m_clock) qFatal("The fixture runs on the computer's clock: set up MovedTime to move it");
    return *m_clock;
}

bool AppFixture::advanceUntil(const std::function<bool()> &condition, std::chrono::milliseconds limit) {
    // On the computer's clock, `limit` is real time, waited out by QTest::qWaitFor while it turns
    // the event loop.
    if (!m_clock) return QTest::qWaitFor(condition, int(limit.count()));
    // The end is measured on the fake clock; realLimit below bounds real time.
    const QDateTime end = m_clock->now().addMSecs(limit.count());
    // A program that keeps sleeping for no time would hold the clock where it is.
    const QDeadlineTimer realLimit(std::chrono::minutes(1));
    settle();
    while (!condition()) {
        if (m_clock->now() >= end || realLimit.hasExpired()) return false;
        const std::optional<QDateTime> next = m_clock->nextWakeUp();
        // Jumps to the next sleeper if it is due before the end, else straight to the end.
        // Example: now 0, end 5000, a sleeper due at 1200: the clock moves 1200 ms, settles and
        // tests the condition again; with no sleeper it moves 5000 ms at once.
        const QDateTime target = next && *next < end ? *next : end;
        m_clock->advance(std::chrono::milliseconds(m_clock->now().msecsTo(target)));
        settle();
    }
    return true;
}

bool AppFixture::settle(std::chrono::milliseconds limit) {
    const QDeadlineTimer deadline(limit);
    // Busy while the client holds an open reply or either fake has a request it has not answered.
    const auto busy = [this] {
        return m_replies.openCount() > 0 || api.unansweredCount() > 0 ||
               service.server().unansweredCount() > 0;
    };
    // Events are run once even when nothing is busy, so work already posted is dispatched.
    runPendingEvents();
    while (busy()) {
        if (deadline.hasExpired()) {
            qWarning().noquote() << "Still waiting for" << m_replies.openUrls().join(QStringLiteral(", "))
                                 << "after" << limit.count() << "ms";
            return false;
        }
        // Waits 1 ms of real time so sockets can deliver, then handles what arrived.
        QTest::qWait(1);
        runPendingEvents();
    }
    return true;
}

void AppFixture::advance(std::chrono::milliseconds duration) {
    // The condition never holds, so the loop always runs to `duration`, and its false result is
    // dropped.
    advanceUntil([] { return false; }, duration);
}

std::chrono::milliseconds AppFixture::elapsed() const {
    return std::chrono::milliseconds(m_start.msecsTo(ostrel::clock().now()));
}

Account AppFixture::account(AccountType type, bool expired) {
    // Expired means a day before the clock's now, otherwise 30 days after it; PRO gets it as its
    // paid end, any other type as its trial end.
    const QDateTime end = ostrel::clock().now().addDays(expired ? -1 : 30);
    Account account;
    account.uid = QStringLiteral("u1");
    account.type = type;
    account.email = QStringLiteral("ann@example.org");
    if (type == AccountType::PRO)
        account.expirationDate = end;
    else
        account.trialExpirationDate = end;
    account.canUpgradeToPro = type == AccountType::FREE;
    return account;
}

VpnNode AppFixture::node(const QString &idname, const QString &name, const QString &country,
                         VpnNodeType type) {
    VpnNode node;
    node.idname = idname;
    node.name = name;
    node.country = country;
    node.type = type;
    // The host follows the identifier: "de1" gives "de1.nodes.example.org"; the port keeps
    // VpnNode's default.
    node.host = idname + ".nodes.example.org";
    node.path = QStringLiteral("/tunnel");
    return node;
}

QByteArray AppFixture::nodeListReply(const QList<VpnNode> &nodes) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    // ordered_json keeps the keys in insertion order, so the dumped text is the same on every run;
    // only PRO is written "pro", every other type "free".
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

QByteArray accountReply(const QByteArray &members) {
    // `members` follow uid and email, with the separating comma already in place.
    return js("{'success': true, 'account': {'uid': 'u1', 'email': 'ann@example.org', ") + members + "}}";
}

QByteArray failureReply(const QByteArray &code, const QByteArray &message) {
    // `code` and `message` are inserted between the quotes as they are, unescaped.
    return js("{'success': false, 'code': '") + code + js("', 'message': '") + message + js("'}");
}

QByteArray tokensReply() {
    return js("{'success': true, 'auth': {'accessToken': 'access-1', 'refreshToken': 'refresh-1'}}");
}

QString bodyText(const HttpRequest &request, const char *name) {
    // get<std::string> throws when the member is not a string.
    return QString::fromStdString(request.json()[name].get<std::string>());
}

void serviceReportsUp(AppFixture &app, bool up, std::chrono::milliseconds upFor) {
    // The answer is the moment the tunnel came up in ms since the epoch: clock at 1,000,000 ms and
    // upFor 5 s gives "995000". Needs MovedTime, as app.clock() does.
    const qint64 started = app.clock().now().toMSecsSinceEpoch() - upFor.count();
    app.service.answer("/proxy_stats", up ? QByteArray::number(started) : QByteArray("false"));
}

void bringTunnelUp(AppFixture &app) {
    serviceReportsUp(app, true, std::chrono::milliseconds(0));
    // Waits up to 3 s on the clock for the facade to leave the disconnected state; the result is
    // not checked.
    app.advanceUntil([] { return !App().isDisconnected(); }, std::chrono::seconds(3));
}

} // namespace ostrel::test
