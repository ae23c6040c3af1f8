#include "platform/method_channel.h"

#include "platform/logging.h"

#include <QCoroTimer>
#include <QHash>

namespace ostrel {

namespace {

QHash<QString, MethodChannel::Handler> &clientHandlers() {
    static QHash<QString, MethodChannel::Handler> handlers;
    return handlers;
}

// Platform replies are messages: they never arrive inside the call that sent the request.
QCoro::Task<> nextTurn() {
    co_await QCoro::sleepFor(std::chrono::milliseconds(0));
}

QCoro::Task<QVariant> invokeOnNativeSide(QString channel, MethodCall call) {
    NativeSide *side = nativeSide();
    if (!side) {
        co_await nextTurn();
        throw NotImplementedException(channel, call.method);
    }
    std::exception_ptr failure;
    QVariant reply;
    try {
        reply = co_await side->handleMethodCall(channel, std::move(call));
    } catch (...) {
        failure = std::current_exception();
    }
    co_await nextTurn();
    if (failure) std::rethrow_exception(failure);
    co_return reply;
}

} // namespace

MethodChannel::MethodChannel(QString name) : m_name(std::move(name)) {}

QCoro::Task<QVariant> MethodChannel::invokeMethod(QString method, QVariant arguments) const {
    return invokeOnNativeSide(m_name, MethodCall{std::move(method), std::move(arguments)});
}

void MethodChannel::setMethodCallHandler(Handler handler) const {
    if (handler)
        clientHandlers().insert(m_name, std::move(handler));
    else
        clientHandlers().remove(m_name);
}

QVariant native::callClient(const QString &channel, const MethodCall &call) {
    const MethodChannel::Handler handler = clientHandlers().value(channel);
    if (!handler) {
        qCDebug(lcPlatform).noquote() << "No client handler on channel" << channel << "for" << call.method;
        throw NotImplementedException(channel, call.method);
    }
    return handler(call);
}

} // namespace ostrel
