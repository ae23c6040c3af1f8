/*
 * Connects the push notification channel to two broadcast streams. initialize installs a handler
 * that passes "onToken" arguments to receiveToken and "onPushReceived" arguments to receivePush.
 * Those check the shape of what arrives and publish to tokenStream or pushStream. The destructor
 * removes the handler, since it captures this. The static requests to the native side return at
 * once where talksToPushBridge is false.
 */
#include "service/push_service.h"

#include "platform/crash_reporter.h"
#include "platform/logging.h"
#include "platform/platform.h"

namespace ostrel {

namespace {

MethodChannel pushChannel() {
    return MethodChannel(QStringLiteral("push_notifications"));
}

// The push bridge exists on iOS and on systems the rules do not name; the others have none.
bool talksToPushBridge() {
    const Platform current = platform();
    return current != Platform::MacOS && current != Platform::Windows && current != Platform::Android;
}

std::optional<QString> textMember(const QVariantMap &map, const QString &key) {
    const QVariant value = map.value(key);
    // Only a real string counts; a number or a missing key reads as absent rather than being
    // converted.
    if (value.typeId() != QMetaType::QString) return std::nullopt;
    return value.toString();
}

} // namespace

PushService::~PushService() {
    pushChannel().setMethodCallHandler({});
}

QCoro::Task<> PushService::initialize() {
    pushChannel().setMethodCallHandler([this](const MethodCall &call) { return handleNativeCall(call); });
    co_return;
}

QCoro::Task<> PushService::requestPermission() {
    if (!talksToPushBridge()) co_return;
    const QVariantMap noArguments;
    co_await pushChannel().invokeMethod(QStringLiteral("requestPermission"), noArguments);
}

QCoro::Task<> PushService::unregisterFromNotifications() {
    if (!talksToPushBridge()) co_return;
    try {
        const QVariantMap noArguments;
        co_await pushChannel().invokeMethod(QStringLiteral("unregister"), noArguments);
    } catch (const std::exception &error) {
        crashReporter().captureException(error);
        qCWarning(lcPush).noquote() << "Failed to unregister from push notifications:" << error.what();
    }
}

QVariant PushService::handleNativeCall(const MethodCall &call) {
    // onTokenFailed is accepted and ignored; any other method name throws NotImplementedException
    // with the channel and method names.
    if (call.method == QLatin1String("onToken"))
        receiveToken(call.arguments);
    else if (call.method == QLatin1String("onPushReceived"))
        receivePush(call.arguments);
    else if (call.method != QLatin1String("onTokenFailed"))
        throw NotImplementedException(pushChannel().name(), call.method);
    return {};
}

void PushService::receiveToken(const QVariant &arguments) {
    if (arguments.typeId() != QMetaType::QString) {
        qCWarning(lcPush) << "Ignored a device token that is not text";
        return;
    }
    // A newer token replaces the kept one and is published again even when unchanged.
    m_pushToken = arguments.toString();
    m_tokenStream.add(*m_pushToken);
}

void PushService::receivePush(const QVariant &arguments) {
    const QVariantMap notification = arguments.toMap();
    const std::optional<QString> body = textMember(notification, QStringLiteral("body"));
    // The address sits inside the nested "userInfo" map and the text at the top level. A missing
    // userInfo gives an empty map, so the address reads as absent.
    const std::optional<QString> url =
        textMember(notification.value(QStringLiteral("userInfo")).toMap(), QStringLiteral("url"));
    if (!body || !url) {
        qCDebug(lcPush) << "Ignored a push notification without body or address";
        return;
    }
    m_pushStream.add(PushNotificationData{*body, *url});
}

} // namespace ostrel
