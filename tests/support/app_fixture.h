#pragma once
// The application facade started for a test against fakes: a fake remote API and a fake background
// service on 127.0.0.1, stores in a temporary folder, a recording crash reporter and dialog host, and
// the English texts. The platform is chosen per fixture (phones get a scripted native side that reports
// a disconnected tunnel). By default the facade's timers sleep on a fake clock that stands still until
// the test moves it; tests that watch time run in the window ask for the computer's clock instead.
// Screens are driven through their states, attached to the navigator's routes as their pages would
// attach them.
//
//     AppFixture app(AppFixture::SignedIn);
//     app.api.on("POST", "/account", HttpResponse::json(accountReply()));
//     auto state = app.showScreen<SplashScreenState>("/");
//     QVERIFY(app.advanceUntil([] { return navigator().currentRouteName() == "/main"; }, 60s));
//
//     AppFixture phone({.platform = "android"});
//     phone.signIn(AppFixture::account());
//     phone.api.on("GET", "/nodes/list", HttpResponse::json(AppFixture::nodeListReply({node})));

#include "api/models/account.h"
#include "api/models/vpn_node.h"
#include "app/navigator.h"
#include "support/fake_background_service.h"
#include "support/fake_clock.h"
#include "support/fake_http_server.h"
#include "support/fake_native_side.h"
#include "support/recording_crash_reporter.h"
#include "support/recording_dialog_host.h"
#include "support/reply_watch.h"
#include "support/tcp_ports.h"

#include <QTemporaryDir>
#include <QVariantMap>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace ostrel::test {

class AppFixture {
public:
    enum StoredSignIn { SignedOut, SignedIn };
    // Whose time the facade's timers sleep on: a fake clock that only the test moves, or the computer's.
    enum Time { MovedTime, RealTime };
    // Where the tokens are kept: in memory, or in the system keychain (the Secret Service on the session
    // bus) through the store the client uses.
    enum Credentials { InMemory, SystemKeychain };
    struct Setup {
        // As OSTREL_PLATFORM spells it: "linux", "macos", "windows", "android", "ios".
        QByteArray platform = "linux";
        StoredSignIn signIn = SignedOut;
        Time time = MovedTime;
        Credentials credentials = InMemory;
        // Preferences an earlier run left (key, stored value), there before the facade starts.
        QVariantMap preferences = {};
    };
    // The access token SignedIn stores before the facade starts.
    static inline const QString storedAccessToken = QStringLiteral("stored-access-token");

    AppFixture();
    explicit AppFixture(StoredSignIn signIn);
    explicit AppFixture(Setup setup);
    // Waits for an account refresh still on its way, drops the facade and clears the route stack.
    ~AppFixture();
    AppFixture(const AppFixture &) = delete;
    AppFixture &operator=(const AppFixture &) = delete;

    bool isStarted() const { return m_started; }
    // Signs in without the service: the tokens and `account` are held as after a login, and the service
    // answers an account refresh with `account`.
    void signIn(const Account &account);

    enum FirstFrame { Drawn, NotDrawn };
    // Shows `route` as the only route and creates its screen's state on it, by default with its first
    // frame drawn (NotDrawn: the test calls firstFrameDrawn() itself).
    template <typename State>
    std::unique_ptr<State> showScreen(const QString &route, FirstFrame frame = Drawn) {
        navigator().replaceAll(route);
        auto state = std::make_unique<State>();
        state->attachRoute(navigator().currentRoute());
        if (frame == Drawn) state->firstFrameDrawn();
        return state;
    }

    // The fake clock; only with MovedTime.
    FakeClock &clock();
    // Moves the clock from one sleeper's due moment to the next until `condition` holds (true) or `limit`
    // has passed on the clock (false). Before each move, requests to the fakes are answered and taken in
    // (settle), so the clock never runs ahead of a reply: it stops exactly at the moment the condition
    // came true, whatever the machine's load. With RealTime it waits as long.
    bool advanceUntil(const std::function<bool()> &condition, std::chrono::milliseconds limit);
    // Moves the clock forward by `duration` in the same way.
    void advance(std::chrono::milliseconds duration);
    // Time on the clock since the fixture started.
    std::chrono::milliseconds elapsed() const;
    // Runs the event loop until both fakes have answered every request they received and the client has
    // taken in every answer: what a test waits for before it looks at what did (not) happen. False, with
    // a warning naming the open requests, when that takes longer than `limit` of real time.
    bool settle(std::chrono::milliseconds limit = std::chrono::seconds(10));

    // A free account (or one of `type`) whose trial or paid time runs for another 30 days, or ended a
    // day ago with `expired`; its dates are read from the clock in use, so make it after the fixture.
    static Account account(AccountType type = AccountType::FREE, bool expired = false);
    static VpnNode node(const QString &idname, const QString &name, const QString &country,
                        VpnNodeType type = VpnNodeType::FREE);
    // The service's answer to "/nodes/list" with `nodes` in that order.
    static QByteArray nodeListReply(const QList<VpnNode> &nodes);

    // Members in the order they are needed: the clock and the fakes exist before the facade starts.
    QTemporaryDir folder;
    FakeHttpServer api;
    // On the same port in every fixture of a process: the client reads the service's address once.
    FakeBackgroundService service{backgroundServicePort()};
    // Only on "android" and "ios".
    std::unique_ptr<FakeNativeSide> native;
    RecordingCrashReporter reporter;
    RecordingDialogHost dialogs;

private:
    static const ReservedPort &backgroundServicePort();
    void startNativeSide();

    std::optional<ScopedFakeClock> m_clock;
    ReplyWatch m_replies;
    QDateTime m_start;
    bool m_started = false;
};

// The remote service's answer to "/account/proxytoken2": the proxy token "pt-1".
inline const QByteArray proxyTokenReply = R"({"success": true, "data": {"proxyToken": "pt-1"}})";
// The desktop service answering "/proxy_stats" as with a tunnel that came up `upFor` ago, or without one.
void serviceReportsUp(AppFixture &app, bool up, std::chrono::milliseconds upFor = std::chrono::seconds(5));

// The desktop service reports a tunnel that has just come up, and the client has taken it in.
void bringTunnelUp(AppFixture &app);

// An account answer of the remote service; `members` are added to the account object.
QByteArray accountReply(const QByteArray &members = "\"type\": \"free\"");
// An answer of the remote service that counts as none: status 500.
inline HttpResponse unreachable() {
    return HttpResponse::json("{}", 500);
}
// An explicit failure of the remote service.
QByteArray failureReply(const QByteArray &code, const QByteArray &message);
// The answer of the service to a sign-in or a registration: the new tokens.
QByteArray tokensReply();
// The text member `name` of a request's JSON body.
QString bodyText(const HttpRequest &request, const char *name);

} // namespace ostrel::test
