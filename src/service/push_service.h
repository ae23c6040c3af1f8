#pragma once
// The bridge to the platform's push notification service over the method channel "push_notifications".
// The native side obtains the device token and delivers notifications; they come out of `tokenStream` and
// `pushStream` (neither replays anything to a new listener). Requests to the native side are skipped on
// macOS, Windows and Android.
//
//     PushService push;
//     co_await push.initialize();
//     _tokens = push.tokenStream().listen(this, [](const QString &token) { ... });

#include "platform/method_channel.h"
#include "service/push_notification_data.h"
#include "utils/broadcast_stream.h"

#include <optional>

namespace ostrel {

class PushService {
public:
    PushService() = default;
    PushService(const PushService &) = delete;
    PushService &operator=(const PushService &) = delete;
    // Removes the handler of native calls.
    ~PushService();

    // Starts handling calls from the native side ("onToken", "onTokenFailed", "onPushReceived").
    QCoro::Task<> initialize();

    // Asks the user to allow notifications. Channel failures reach the caller.
    static QCoro::Task<> requestPermission();
    // Stops notifications (at logout). Failures are reported and logged; it always completes.
    static QCoro::Task<> unregisterFromNotifications();

    // The last device token received, if any.
    std::optional<QString> pushToken() const { return m_pushToken; }
    BroadcastStream<QString> &tokenStream() { return m_tokenStream; }
    BroadcastStream<PushNotificationData> &pushStream() { return m_pushStream; }

private:
    QVariant handleNativeCall(const MethodCall &call);
    void receiveToken(const QVariant &arguments);
    void receivePush(const QVariant &arguments);

    std::optional<QString> m_pushToken;
    BroadcastStream<QString> m_tokenStream;
    BroadcastStream<PushNotificationData> m_pushStream;
};

} // namespace ostrel
