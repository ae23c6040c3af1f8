/*
 * Plays the native side from a script. answer and fail both go through answerWith, which stores a
 * callable under a "channel/method" key, and delay stores a wait under the same key in a second
 * table. handleMethodCall records each call before it looks anything up, so even unscripted or
 * failing calls appear in calls(). pushEvent, pushError and callClient pass straight to the
 * native:: functions, and onListen/onCancel keep both the current listening set and an ordered
 * log.
 */
#include "support/fake_native_side.h"

#include <QCoroTimer>

namespace ostrel::test {

// The destructor pairs with this by setting the native side back to null.
FakeNativeSide::FakeNativeSide() {
    setNativeSide(this);
}

FakeNativeSide::~FakeNativeSide() {
    setNativeSide(nullptr);
}

void FakeNativeSide::answer(const QString &channel, const QString &method, const QVariant &reply) {
    answerWith(channel, method, [reply](const QVariant &) { return reply; });
}

void FakeNativeSide::answerWith(const QString &channel, const QString &method, Answer answer) {
    m_answers.insert(key(channel, method), std::move(answer));
}

void FakeNativeSide::fail(const QString &channel, const QString &method, const PlatformException &error) {
    // The return type is spelled out because a lambda that only throws would deduce void, and
    // std::function<QVariant(const QVariant &)> cannot hold that.
    answerWith(channel, method, [error](const QVariant &) -> QVariant { throw error; });
}

void FakeNativeSide::delay(const QString &channel, const QString &method, std::chrono::milliseconds delay) {
    m_delays.insert(key(channel, method), delay);
}

QList<FakeNativeSide::Call> FakeNativeSide::callsOn(const QString &channel) const {
    QList<Call> matching;
    for (const Call &call : m_calls)
        if (call.channel == channel) matching.append(call);
    return matching;
}

void FakeNativeSide::pushEvent(const QString &channel, const QVariant &event) {
    native::sendEvent(channel, event);
}

void FakeNativeSide::pushError(const QString &channel, const PlatformException &error) {
    native::sendError(channel, error);
}

QVariant FakeNativeSide::callClient(const QString &channel, const QString &method,
                                    const QVariant &arguments) {
    return native::callClient(channel, MethodCall{method, arguments});
}

QCoro::Task<QVariant> FakeNativeSide::handleMethodCall(QString channel, MethodCall call) {
    m_calls.append(Call{channel, call.method, call.arguments});
    // Copies: the script may change while this call waits.
    const Answer answer = m_answers.value(key(channel, call.method));
    const auto delay = m_delays.value(key(channel, call.method), std::chrono::milliseconds(0));
    // A missing key yields the zero default, so unscripted delays skip the sleep.
    if (delay.count() > 0) co_await QCoro::sleepFor(delay);
    // The delay comes before this check, so an unscripted method also fails only after its
    // scripted delay.
    if (!answer) throw NotImplementedException(channel, call.method);
    co_return answer(call.arguments);
}

void FakeNativeSide::onListen(const QString &channel) {
    m_listening.insert(channel);
    m_listenLog.append(QStringLiteral("listen ") + channel);
}

void FakeNativeSide::onCancel(const QString &channel) {
    m_listening.remove(channel);
    m_listenLog.append(QStringLiteral("cancel ") + channel);
}

} // namespace ostrel::test
