#pragma once
// The application facade started for a test against fakes: a fake remote API and a fake background
// service on 127.0.0.1, stores in a temporary folder, a moved clock, a recording crash reporter and
// dialog host, and the English texts. Screens are driven through their states, attached to the
// navigator's routes as their pages would attach them.
//
//     AppFixture app(AppFixture::SignedIn);
//     app.api.on("POST", "/account", HttpResponse::json(accountReply()));
//     auto state = app.showScreen<SplashScreenState>("/");
//     QVERIFY(app.advanceUntil([] { return navigator().currentRouteName() == "/main"; }, 60s));

#include "app/navigator.h"
#include "support/fake_background_service.h"
#include "support/fake_clock.h"
#include "support/fake_http_server.h"
#include "support/recording_crash_reporter.h"
#include "support/recording_dialog_host.h"

#include <QTemporaryDir>
#include <chrono>
#include <functional>
#include <memory>

namespace ostrel::test {

class AppFixture {
public:
    enum StoredSignIn { SignedOut, SignedIn };
    // The access token SignedIn stores before the facade starts.
    static inline const QString storedAccessToken = QStringLiteral("stored-access-token");

    explicit AppFixture(StoredSignIn signIn = SignedOut);
    ~AppFixture();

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

    // Moves the clock forward in small steps and lets requests complete between them, until `condition`
    // holds (true) or `limit` has passed on the clock (false).
    bool advanceUntil(const std::function<bool()> &condition, std::chrono::milliseconds limit,
                      std::chrono::milliseconds step = std::chrono::milliseconds(250));
    // Moves the clock forward by `duration` in the same way.
    void advance(std::chrono::milliseconds duration);
    // Time on the clock since the fixture started.
    std::chrono::milliseconds elapsed() const;

    // Members in the order they are needed: the clock and the fakes exist before the facade starts.
    QTemporaryDir folder;
    FakeHttpServer api;
    // On the same port in every fixture of a process: the client learns the service's address once.
    FakeBackgroundService service{backgroundServicePort()};
    ScopedFakeClock clock;
    RecordingCrashReporter reporter;
    RecordingDialogHost dialogs;

private:
    static quint16 backgroundServicePort();
    void waitWhileTalkingToFakes();

    QDateTime m_start;
};

// An account answer of the remote service; `members` are added to the account object.
QByteArray accountReply(const QByteArray &members = "\"type\": \"free\"");
// An explicit failure of the remote service.
QByteArray failureReply(const QByteArray &code, const QByteArray &message);
// The answer of the service to a sign-in or a registration: the new tokens.
QByteArray tokensReply();
// The text member `name` of a request's JSON body.
QString bodyText(const HttpRequest &request, const char *name);

} // namespace ostrel::test
