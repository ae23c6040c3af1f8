/*
 * Tests PushService against a FakeNativeSide that calls into it on the push channel. Tokens
 * delivered by "onToken" go out on tokenStream in arrival order and the latest one is kept as
 * pushToken, but a listener that subscribes late is not replayed earlier tokens. Notifications
 * reach pushStream only with a body and a userInfo url. Native calls fail with
 * NotImplementedException before initialize or for unknown methods. requestPermission and
 * unregisterFromNotifications behave per system, which each test picks through OSTREL_PLATFORM.
 */
#include "service/push_service.h"
#include "support/fake_clock.h"
#include "support/fake_native_side.h"
#include "support/recording_crash_reporter.h"
#include "support/task_outcome.h"
#include "support/test_main.h"

using namespace ostrel;
using namespace ostrel::test;

namespace {

// Channel name on which every callClient in these tests reaches the service.
const QString channel = QStringLiteral("push_notifications");

// An invalid QVariant leaves that key out entirely, so a test can tell a missing member from an
// empty one.
QVariantMap notification(const QVariant &body, const QVariant &userInfo) {
    QVariantMap arguments;
    // QVariant() leaves out "body"; a valid value of any type is inserted as it is.
    if (body.isValid()) arguments.insert(QStringLiteral("body"), body);
    if (userInfo.isValid()) arguments.insert(QStringLiteral("userInfo"), userInfo);
    return arguments;
}

// The url is the only member in the map, so it is exactly what a complete notification must carry.
QVariantMap userInfo(const QString &url) {
    return {{QStringLiteral("url"), url}};
}

} // namespace

class TestPushService : public QObject {
    Q_OBJECT

private slots:
    // Unsets the platform variable after each test so one test's system does not carry over into
    // the next.
    void cleanup() { qunsetenv("OSTREL_PLATFORM"); }

    void tokensGoOutInOrderAndTheLastIsKept() {
        FakeNativeSide native;
        PushService push;
        QVERIFY(waitForTask(push.initialize()).finished);
        QStringList tokens;
        const Subscription subscription =
            push.tokenStream().listen(this, [&](const QString &token) { tokens << token; });

        native.callClient(channel, "onToken", QStringLiteral("first"));
        native.callClient(channel, "onToken", QStringLiteral("second"));
        // A failure report changes neither the stream nor pushToken, as the two comparisons below
        // show.
        native.callClient(channel, "onTokenFailed", QStringLiteral("whatever"));
        // Events are delivered before comparing, so any queued deliveries are counted.
        runPendingEvents();
        QCOMPARE(tokens, QStringList({"first", "second"}));
        QCOMPARE(push.pushToken(), std::optional<QString>("second"));
    }

    void aNewListenerGetsNoEarlierToken() {
        FakeNativeSide native;
        PushService push;
        waitForTask(push.initialize());
        // The token arrives before anyone listens; pushToken still keeps it, while the stream does
        // not replay it.
        native.callClient(channel, "onToken", QStringLiteral("early"));
        QStringList tokens;
        const Subscription subscription =
            push.tokenStream().listen(this, [&](const QString &token) { tokens << token; });
        runPendingEvents();
        QVERIFY(tokens.isEmpty());
        QCOMPARE(push.pushToken(), std::optional<QString>("early"));
    }

    void onlyCompleteNotificationsGoOut() {
        FakeNativeSide native;
        PushService push;
        waitForTask(push.initialize());
        QList<PushNotificationData> received;
        const Subscription subscription =
            push.pushStream().listen(this, [&](const PushNotificationData &data) { received << data; });

        // userInfo is missing, so nothing goes out.
        native.callClient(channel, "onPushReceived", notification("Sale", QVariant()));
        // userInfo is present but has no url, so nothing goes out.
        native.callClient(channel, "onPushReceived", notification("Sale", QVariantMap()));
        // body is missing, so nothing goes out.
        native.callClient(channel, "onPushReceived", notification(QVariant(), userInfo("https://a.example")));
        // There are no arguments at all, so nothing goes out.
        native.callClient(channel, "onPushReceived", QVariant());
        native.callClient(channel, "onPushReceived", notification("Sale", userInfo("https://a.example")));
        runPendingEvents();
        // Only the last call had both members; it arrives as {body, url}.
        QCOMPARE(received, QList<PushNotificationData>({{"Sale", "https://a.example"}}));
    }

    void unknownNativeMethodsAreNotImplemented() {
        FakeNativeSide native;
        PushService push;
        // Even a known method is not implemented until initialize has run.
        QVERIFY_THROWS_EXCEPTION(NotImplementedException,
                                 native.callClient(channel, "onToken", "t")); // before initialize
        waitForTask(push.initialize());
        QVERIFY_THROWS_EXCEPTION(NotImplementedException, native.callClient(channel, "onSomethingElse"));
    }

    // Each row names a system for the test of the same name.
    void requestsAreSkippedOnMacWindowsAndAndroid_data() {
        QTest::addColumn<QString>("system");
        QTest::newRow("macOS") << "macos";
        QTest::newRow("Windows") << "windows";
        QTest::newRow("Android") << "android";
    }

    void requestsAreSkippedOnMacWindowsAndAndroid() {
        QFETCH(QString, system);
        qputenv("OSTREL_PLATFORM", system.toUtf8());
        FakeNativeSide native;
        // The permission task is checked without running the event loop, so on these systems it
        // must complete synchronously.
        const auto permission = startTask(PushService::requestPermission());
        QVERIFY(permission->finished); // at once, without a turn of the event loop
        QVERIFY(!permission->error);
        QVERIFY(waitForTask(PushService::unregisterFromNotifications()).finished);
        // Neither request reached the native side.
        QVERIFY(native.calls().isEmpty());
    }

    void requestsAreSentOnIOS() {
        qputenv("OSTREL_PLATFORM", "ios");
        FakeNativeSide native;
        // Both methods must be answered, or the awaited calls would not succeed.
        native.answer(channel, "requestPermission", QVariant());
        native.answer(channel, "unregister", QVariant());
        QVERIFY(!waitForTask(PushService::requestPermission()).error);
        QVERIFY(!waitForTask(PushService::unregisterFromNotifications()).error);
        QCOMPARE(native.calls().size(), 2);
        QCOMPARE(native.calls()[0].method, "requestPermission");
        // The permission request carries an empty map, not an invalid variant.
        QCOMPARE(native.calls()[0].arguments, QVariant(QVariantMap()));
        QCOMPARE(native.calls()[1].method, "unregister");
    }

    // The permission request fails as on any system without a native side; unregistering at every
    // sign-out is skipped instead of reporting the same "not implemented" each time.
    void onLinuxOnlyThePermissionRequestGoesOut() {
        // No FakeNativeSide exists here, so any native call fails.
        qputenv("OSTREL_PLATFORM", "linux");
        RecordingCrashReporter reporter;
        const auto permission = waitForTask(PushService::requestPermission());
        QVERIFY(permission.failedWith<NotImplementedException>()); // passed to the caller

        const auto unregister = waitForTask(PushService::unregisterFromNotifications());
        QVERIFY(unregister.finished);
        QVERIFY(!unregister.error);
        QVERIFY(reporter.exceptions.isEmpty());
    }

    void aFailedUnregisterIsReportedAndStillCompletes() {
        qputenv("OSTREL_PLATFORM", "ios");
        FakeNativeSide native;
        RecordingCrashReporter reporter;
        // The native side rejects unregister; the warning is expected and its text includes the
        // error code.
        native.fail(channel, "unregister", PlatformException("denied", "no"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Failed to unregister.*denied"));
        // The failure is logged and reported but not passed on, so the caller's task ends without
        // error.
        QVERIFY(!waitForTask(PushService::unregisterFromNotifications()).error);
        QCOMPARE(reporter.exceptions, QStringList({"PlatformException(denied, no)"}));
    }
};

OSTREL_TEST_MAIN(TestPushService)
#include "tst_push_service.moc"
