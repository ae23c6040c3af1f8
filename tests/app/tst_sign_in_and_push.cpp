// The facade's sign-in, sign-out and push paths over the fixture: what is kept when the account read
// fails, the order of a sign-out, and the push bridge's tokens and messages.

#include "api/api_server.h"
#include "app/app.h"
#include "support/app_fixture.h"
#include "support/json_text.h"
#include "support/task_outcome.h"
#include "support/test_main.h"

#include <QSettings>

using namespace ostrel;
using namespace ostrel::test;

namespace {

const QString pushChannel = QStringLiteral("push_notifications");

// The device tokens of the add and remove requests, in the order the service received them.
QStringList deviceTokenRequests(const FakeHttpServer &api) {
    QStringList seen;
    for (const HttpRequest &request : api.requests()) {
        if (request.path == "/account/adddevicetoken") seen << "add " + bodyText(request, "deviceToken");
        if (request.path == "/account/removedevicetoken")
            seen << "remove " + bodyText(request, "deviceToken");
    }
    return seen;
}

} // namespace

class SignInAndPushTest : public QObject {
    Q_OBJECT

private slots:
    void loginKeepsTheTokensWhenTheAccountReadFails() {
        AppFixture app;
        app.api.on("POST", "/login", HttpResponse::json(tokensReply()));
        app.api.on("POST", "/account", HttpResponse::json(js("{'success': true}"))); // no account in it
        QVERIFY(!awaitTask(App().login("ann", "secret-password")));
        QCOMPARE(App().authData->accessToken, "access-1");
        QVERIFY(!App().account);
    }

    void registrationKeepsNoTokensWhenTheAccountReadFails() {
        AppFixture app;
        app.api.on("POST", "/register2", HttpResponse::json(tokensReply()));
        app.api.on("POST", "/account", HttpResponse::json(js("{'success': true}"))); // no account in it
        QVERIFY(!awaitTask(App().register2("ann@example.org", "secret-password", "123456")));
        QVERIFY(!App().authData || !App().authData->accessToken);
        QVERIFY(!App().account);
        QVERIFY(!QSettings(app.folder.filePath("Ostrel.conf"), QSettings::IniFormat).contains("Account"));
    }

    // Stop the tunnel, tell the extension, and only then give up the device token.
    void signOutStopsThenLogsOutThenRemovesTheDeviceToken() {
        AppFixture app({.platform = "ios"});
        app.signIn(AppFixture::account());
        app.api.on("POST", "/account/adddevicetoken", HttpResponse::json(js("{'success': true}")));
        app.api.on("POST", "/account/removedevicetoken", HttpResponse::json(js("{'success': true}")));
        app.native->answer(pushChannel, "unregister", QVariant());
        app.native->callClient(pushChannel, "onToken", QStringLiteral("device-1"));
        QVERIFY(app.api.waitForRequests(1));

        QStringList steps;
        const auto step = [&](const QString &name) {
            return [&steps, name, &app](const QVariant &) {
                steps << name;
                if (!app.api.requestsTo("/account/removedevicetoken").isEmpty())
                    steps << "token already removed";
                return QVariant();
            };
        };
        app.native->answerWith("vpn_channel", "stopConnection", step("stop"));
        app.native->answerWith("vpn_channel", "logout", step("logout"));
        awaitTask(App().logout());
        QVERIFY(QTest::qWaitFor([&] { return !app.api.requestsTo("/account/removedevicetoken").isEmpty(); }));
        QCOMPARE(steps, QStringList({"stop", "logout"}));
        QCOMPARE(deviceTokenRequests(app.api), QStringList({"add device-1", "remove device-1"}));
    }

    // A new token replaces the last registered one: the old one is removed before the new one is added.
    void aNewPushTokenReplacesTheRegisteredOne() {
        AppFixture app;
        app.signIn(AppFixture::account());
        app.api.on("POST", "/account/adddevicetoken", HttpResponse::json(js("{'success': true}")));
        app.api.on("POST", "/account/removedevicetoken", HttpResponse::json(js("{'success': true}")));
        {
            QSettings stored(app.folder.filePath("Ostrel.conf"), QSettings::IniFormat);
            stored.setValue("PushToken", "old-token");
        }
        FakeNativeSide native;
        native.callClient(pushChannel, "onToken", QStringLiteral("old-token")); // registered already
        native.callClient(pushChannel, "onToken", QStringLiteral("new-token"));
        QVERIFY(app.api.waitForRequests(2));
        QCOMPARE(deviceTokenRequests(app.api), QStringList({"remove old-token", "add new-token"}));
    }

    void aPushMessageReachesThePushDialog() {
        AppFixture app;
        FakeNativeSide native;
        native.callClient(
            pushChannel, "onPushReceived",
            QVariantMap{{"body", QStringLiteral("Servers in Oslo")},
                        {"userInfo", QVariantMap{{"url", QStringLiteral("https://example.org/oslo")}}}});
        QVERIFY(app.dialogs.waitForShown(1));
        QCOMPARE(app.dialogs.top().kind, DialogKind::Push);
        QCOMPARE(app.dialogs.top().text, "Servers in Oslo");
    }
};

OSTREL_TEST_MAIN(SignInAndPushTest)
#include "tst_sign_in_and_push.moc"
