#pragma once
// A started facade for screen tests: preferences in a temporary folder, the remote service faked on
// 127.0.0.1, and the background service faked on one port for the whole test program (the client reads
// its address once per process). The platform is chosen per fixture; phone fixtures get a scripted native
// side that reports a disconnected tunnel. Install a ScopedFakeClock before the fixture when the test
// moves time: the facade's timers then sleep on it.
//
//     ScreenFixture app;                              // Linux: the desktop path
//     app.signIn(ScreenFixture::account());
//     app.api.on("GET", "/nodes/list", HttpResponse::json(ScreenFixture::nodeListReply({node})));

#include "api/models/account.h"
#include "api/models/vpn_node.h"
#include "support/fake_background_service.h"
#include "support/fake_http_server.h"
#include "support/fake_native_side.h"

#include <QTemporaryDir>
#include <memory>

namespace ostrel::test {

class ScreenFixture {
public:
    // `platform` as OSTREL_PLATFORM spells it: "linux", "macos", "android", ...
    explicit ScreenFixture(const QByteArray &platform = "linux");
    // Drops the facade and clears the route stack.
    ~ScreenFixture();

    bool isStarted() const { return m_started; }
    // Signs in without the service: the tokens and `account` are held as after a login, and the service
    // answers an account refresh with `account`.
    void signIn(const Account &account);

    static FakeBackgroundService &backgroundService();
    // A free account whose trial runs for another 30 days (or has ended, with `trialExpired`).
    static Account account(AccountType type = AccountType::FREE, bool expired = false);
    static VpnNode node(const QString &idname, const QString &name, const QString &country,
                        VpnNodeType type = VpnNodeType::FREE);
    // The service's answer to "/nodes/list" with `nodes` in that order.
    static QByteArray nodeListReply(const QList<VpnNode> &nodes);

    FakeHttpServer api;
    std::unique_ptr<FakeNativeSide> native;

private:
    QTemporaryDir m_folder;
    bool m_started = false;
};

} // namespace ostrel::test
