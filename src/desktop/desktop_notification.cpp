/*
 * Sends a notification over the session bus without blocking. sendDesktopNotification starts a
 * detached coroutine. It first asks the server for its capabilities, with a time-out, and then
 * sends Notify, escaping the text when the server reads markup. No reply to Notify is awaited.
 */
#include "desktop/desktop_notification.h"

#include "platform/logging.h"
#include "utils/detached_task.h"

#include <QCoroSignal>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QVariantMap>
#include <memory>

namespace ostrel {

namespace {

constexpr int capabilitiesTimeoutMs = 2000;

QDBusMessage notificationCall(const QString &method) {
    return QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.Notifications"),
                                          QStringLiteral("/org/freedesktop/Notifications"),
                                          QStringLiteral("org.freedesktop.Notifications"), method);
}

// Whether the server reads markup in a message's body; asked each time, as the server may have changed.
QCoro::Task<std::optional<bool>> readsMarkup(QDBusConnection bus) {
    // The watcher is owned by the coroutine frame, so it is deleted when the coroutine ends,
    // whether or not a reply came.
    const std::unique_ptr<QDBusPendingCallWatcher> call(new QDBusPendingCallWatcher(
        bus.asyncCall(notificationCall(QStringLiteral("GetCapabilities")), capabilitiesTimeoutMs)));
    co_await qCoro(call.get(), &QDBusPendingCallWatcher::finished);
    const QDBusMessage reply = call->reply();
    // An error reply, a time-out or an empty argument list all read as no service, and notify then
    // gives up without sending.
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) co_return std::nullopt;
    co_return reply.arguments().first().toStringList().contains(QStringLiteral("body-markup"));
}

QCoro::Task<> notify(QString text) {
    const QDBusConnection bus = QDBusConnection::sessionBus();
    const std::optional<bool> markup = co_await readsMarkup(bus);
    if (!markup) co_return; // no notification service
    // Escaping happens only for markup servers, because a plain-text server would show the
    // entities literally, for example "&amp;" for "&".
    QDBusMessage notify = notificationCall(QStringLiteral("Notify"));
    // Application, id to replace, icon, summary, body, actions, hints, time-out (-1: the server's own).
    notify << QStringLiteral("Ostrel") << 0u << QStringLiteral("ostrel") << QStringLiteral("Ostrel")
           << (*markup ? text.toHtmlEscaped() : text) << QStringList() << QVariantMap() << -1;
    bus.asyncCall(notify);
}

} // namespace

void sendDesktopNotification(const QString &text) {
    runDetached(notify(text), lcDesktop());
}

} // namespace ostrel
