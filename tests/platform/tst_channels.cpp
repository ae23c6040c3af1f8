/*
 * Checks method and event channels with and without a fake native side. Without a FakeNativeSide,
 * each method call fails with NotImplementedException and event listeners receive nothing. With
 * one, scripted answers, failures and delays come back on a later event-loop turn, and every
 * outgoing call is recorded. Native calls reach the handler set on the channel of that name, and
 * listeners receive pushed events and errors until their subscriptions are cancelled. startTask,
 * waitUntilFinished, waitForTask and runPendingEvents drive the asynchronous results.
 */
#include "platform/event_channel.h"
#include "platform/method_channel.h"
#include "support/fake_clock.h"
#include "support/fake_native_side.h"
#include "support/task_outcome.h"
#include "support/test_main.h"

using namespace ostrel;
using namespace ostrel::test;
using namespace std::chrono_literals;

class TestChannels : public QObject {
    Q_OBJECT

private slots:
    // The outcome names the channel and the method, and it is a NotImplementedException rather
    // than a PlatformException.
    void withoutANativeSideEveryCallIsNotImplemented() {
        const MethodChannel channel(QStringLiteral("vpn_channel"));
        auto outcome = startTask(channel.invokeMethod(QStringLiteral("getConnectionState")));
        QVERIFY(!outcome->finished); // the failure, too, arrives on a later turn
        QVERIFY(waitUntilFinished(outcome));
        const auto *error = outcome->errorAs<NotImplementedException>();
        QVERIFY(error);
        QCOMPARE(error->channel, "vpn_channel");
        QCOMPARE(error->method, "getConnectionState");
        QVERIFY(!outcome->failedWith<PlatformException>());
    }

    // Answers and failures are scripted per channel and method. A method with nothing scripted,
    // like reboot, fails as not implemented but is still recorded, which makes three calls.
    void theNativeSideAnswersFromItsScriptAndRecordsCalls() {
        FakeNativeSide native;
        native.answer("vpn_channel", "getConnectionState", QStringLiteral("Connected"));
        native.fail("vpn_channel", "stopConnection", PlatformException("busy", "tunnel is busy"));
        const MethodChannel channel(QStringLiteral("vpn_channel"));

        auto state = startTask(channel.invokeMethod(QStringLiteral("getConnectionState")));
        QVERIFY(!state->finished); // replies never arrive inside the call
        QVERIFY(waitUntilFinished(state));
        QCOMPARE(state->value->toString(), "Connected");

        // An explicit empty map is recorded as that map inside a QVariant, as calls()[1].arguments
        // shows.
        const QVariantMap noArguments;
        const auto stop = waitForTask(channel.invokeMethod(QStringLiteral("stopConnection"), noArguments));
        QCOMPARE(stop.errorAs<PlatformException>()->code, "busy");
        QCOMPARE(stop.errorAs<PlatformException>()->message, "tunnel is busy");

        const auto unknown = waitForTask(channel.invokeMethod(QStringLiteral("reboot")));
        QVERIFY(unknown.failedWith<NotImplementedException>());

        QCOMPARE(native.calls().size(), 3);
        QCOMPARE(native.calls()[1].method, "stopConnection");
        QCOMPARE(native.calls()[1].arguments, QVariant(noArguments));
        QCOMPARE(native.calls()[2].method, "reboot");
    }

    // callClient throws NotImplementedException when the channel has no handler, when it names
    // another channel, and after the handler is cleared with an empty function. A
    // PlatformException thrown by the handler reaches the native caller, and the failing call is
    // still received, making two.
    void nativeCallsReachTheClientHandlerUntilItIsRemoved() {
        FakeNativeSide native;
        const MethodChannel channel(QStringLiteral("push_notifications"));
        QVERIFY_THROWS_EXCEPTION(NotImplementedException,
                                 native.callClient("push_notifications", "onToken", "t"));

        QList<MethodCall> received;
        channel.setMethodCallHandler([&](const MethodCall &call) {
            received.append(call);
            if (call.method == QLatin1String("fail")) throw PlatformException("bad");
            return QVariant(QStringLiteral("done"));
        });
        QCOMPARE(native.callClient("push_notifications", "onToken", QStringLiteral("t1")).toString(), "done");
        QVERIFY_THROWS_EXCEPTION(PlatformException, native.callClient("push_notifications", "fail"));
        QCOMPARE(received.size(), 2);
        QCOMPARE(received[0].arguments.toString(), "t1");
        QVERIFY_THROWS_EXCEPTION(NotImplementedException, native.callClient("other_channel", "onToken"));

        channel.setMethodCallHandler({});
        QVERIFY_THROWS_EXCEPTION(NotImplementedException,
                                 native.callClient("push_notifications", "onToken", "t"));
    }

    // Two listeners share one native listen: it starts with the first subscription and is
    // cancelled only after the last, giving one listen and one cancel. Pushed items wait for
    // runPendingEvents, and each listener gets each event in subscription order. An error reaches
    // only listeners with an error handler, and vpn_stats traffic reaches neither.
    void eventChannelsDeliverEventsAndErrorsWhileListened() {
        FakeNativeSide native;
        const EventChannel channel(QStringLiteral("vpn_state"));
        QStringList events, errors;
        Subscription first = channel.listen(
            this, [&](const QVariant &event) { events.append(event.toString()); },
            [&](const PlatformException &error) { errors.append(error.code); });
        Subscription second =
            channel.listen(this, [&](const QVariant &event) { events.append("2:" + event.toString()); });
        QVERIFY(native.isListening("vpn_state"));

        native.pushEvent("vpn_state", QStringLiteral("Connected"));
        native.pushError("vpn_state", PlatformException("broken"));
        native.pushEvent("vpn_stats", QStringLiteral("{}")); // another channel
        QVERIFY(events.isEmpty());
        runPendingEvents();
        QCOMPARE(events, QStringList({"Connected", "2:Connected"}));
        QCOMPARE(errors, QStringList({"broken"})); // the second listener has no error handler

        // With the second subscription still open, the native side keeps listening.
        first.cancel();
        QVERIFY(native.isListening("vpn_state"));
        second.cancel();
        QCOMPARE(native.listenLog(), QStringList({"listen vpn_state", "cancel vpn_state"}));
        // After both cancellations a pushed event is not delivered, so only the two earlier events
        // remain.
        native.pushEvent("vpn_state", QStringLiteral("Disconnected"));
        runPendingEvents();
        QCOMPARE(events.size(), 2);
    }

    // Even after pending events run, nothing is delivered without a native side.
    void withoutANativeSideAnEventChannelStaysSilent() {
        const EventChannel channel(QStringLiteral("app_list"));
        int received = 0;
        const Subscription subscription = channel.listen(this, [&](const QVariant &) { ++received; });
        runPendingEvents();
        QCOMPARE(received, 0);
    }

    // With a 30 ms delay, one pass over pending events does not finish the call; only
    // waitUntilFinished, which lets the delay pass, does.
    void aDelayedReplyLetsOtherWorkRunMeanwhile() {
        FakeNativeSide native;
        native.answer("vpn_channel", "getConnectionStats", QStringLiteral("{}"));
        native.delay("vpn_channel", "getConnectionStats", 30ms);
        const MethodChannel channel(QStringLiteral("vpn_channel"));
        auto stats = startTask(channel.invokeMethod(QStringLiteral("getConnectionStats")));
        runPendingEvents();
        QVERIFY(!stats->finished);
        QVERIFY(waitUntilFinished(stats));
        QCOMPARE(stats->value->toString(), "{}");
    }
};

OSTREL_TEST_MAIN(TestChannels)
#include "tst_channels.moc"
