#include "support/app_fixture.h"

#include "api/api_server.h"
#include "app/app.h"
#include "i18n/language_switcher.h"
#include "platform/credential_store.h"
#include "support/json_text.h"
#include "support/task_outcome.h"

#include <QSettings>

namespace ostrel::test {

AppFixture::AppFixture(StoredSignIn signIn) {
    qputenv("OSTREL_PLATFORM", "linux");
    const QString host = api.hostAndPort();
    ApiServer::_resetForTesting(QStringList{host, host, host, host, host});
    LanguageSwitcher::instance().changeLocale(Locale("en", "US"));
    m_start = clock.now();

    auto preferences = std::make_unique<QSettings>(folder.filePath("Ostrel.conf"), QSettings::IniFormat);
    auto credentials = std::make_unique<MemoryCredentialStore>();
    if (signIn == SignedIn) {
        // Written by an earlier run of this version, so the start-up keeps it.
        preferences->setValue(QStringLiteral("Version"), AppSettings::currentVersion);
        awaitTask(credentials->write(accessTokenEntry, storedAccessToken));
    }
    AppStores stores{std::move(preferences), std::move(credentials)};
    awaitTask(App().initialize(std::move(stores)));
}

quint16 AppFixture::backgroundServicePort() {
    static const quint16 port = [] {
        const quint16 free = FakeBackgroundService().port();
        qputenv("OSTREL_SERVICE_URL", QByteArray("http://127.0.0.1:") + QByteArray::number(free));
        return free;
    }();
    return port;
}

AppFixture::~AppFixture() {
    // Screens still shown let go of their work when their routes leave the stack.
    navigator().replaceAll(QStringLiteral("/login"));
    resetAppForTesting();
    runPendingEvents();
}

bool AppFixture::advanceUntil(const std::function<bool()> &condition, std::chrono::milliseconds limit,
                              std::chrono::milliseconds step) {
    const QDateTime end = clock.now().addMSecs(limit.count());
    while (!condition()) {
        if (clock.now() >= end) return false;
        clock.advance(step);
        waitWhileTalkingToFakes();
    }
    return true;
}

void AppFixture::waitWhileTalkingToFakes() {
    // Requests travel in real time while the clock stands still: wait until no connection has been
    // opened for a short while, so the clock moves only while the program waits on it.
    int connections = -1;
    while (connections != api.connectionCount() + service.server().connectionCount()) {
        connections = api.connectionCount() + service.server().connectionCount();
        QTest::qWait(5);
        runPendingEvents();
    }
}

void AppFixture::advance(std::chrono::milliseconds duration) {
    advanceUntil([] { return false; }, duration);
}

std::chrono::milliseconds AppFixture::elapsed() const {
    return std::chrono::milliseconds(m_start.msecsTo(clock.now()));
}

QByteArray accountReply(const QByteArray &members) {
    return js("{'success': true, 'account': {'uid': 'u1', 'email': 'ann@example.org', ") + members + "}}";
}

QByteArray failureReply(const QByteArray &code, const QByteArray &message) {
    return js("{'success': false, 'code': '") + code + js("', 'message': '") + message + js("'}");
}

QByteArray tokensReply() {
    return js("{'success': true, 'auth': {'accessToken': 'access-1', 'refreshToken': 'refresh-1'}}");
}

QString bodyText(const HttpRequest &request, const char *name) {
    return QString::fromStdString(request.json()[name].get<std::string>());
}

} // namespace ostrel::test
