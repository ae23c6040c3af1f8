#pragma once
// A scripted native side for the platform channels, installed for the lifetime of the object.
// Calls from the client are recorded in order and answered from the script; an unscripted method is
// answered as not implemented. The test plays the native side's part with pushEvent / callClient.
//
//     FakeNativeSide native;
//     native.answer("vpn_channel", "getConnectionState", QStringLiteral("Connected"));
//     native.fail("push_notifications", "unregister", PlatformException("denied"));
//     native.pushEvent("vpn_state", QStringLiteral("Connected"));

#include "platform/native_side.h"

#include <QHash>
#include <QList>
#include <chrono>
#include <functional>

namespace ostrel::test {

class FakeNativeSide final : public NativeSide {
public:
    struct Call {
        QString channel;
        QString method;
        QVariant arguments;
    };
    // Computes the reply from the call's arguments; may throw PlatformException or NotImplementedException.
    using Answer = std::function<QVariant(const QVariant &arguments)>;

    FakeNativeSide();
    ~FakeNativeSide() override;

    // Scripts the reply to every later call of `method` on `channel`, replacing the earlier script.
    void answer(const QString &channel, const QString &method, const QVariant &reply);
    void answerWith(const QString &channel, const QString &method, Answer answer);
    void fail(const QString &channel, const QString &method, const PlatformException &error);
    // Makes the replies of `method` on `channel` arrive `delay` later in real time.
    void delay(const QString &channel, const QString &method, std::chrono::milliseconds delay);

    // Every call from the client so far, in order; or only those on one channel.
    QList<Call> calls() const { return m_calls; }
    QList<Call> callsOn(const QString &channel) const;
    void clearCalls() { m_calls.clear(); }

    // Whether the client listens to an event channel now, and the onListen/onCancel notices so far
    // ("listen vpn_state", "cancel vpn_state").
    bool isListening(const QString &channel) const { return m_listening.contains(channel); }
    QStringList listenLog() const { return m_listenLog; }

    // The native side's part: events, error events and calls to the client's handler.
    void pushEvent(const QString &channel, const QVariant &event);
    void pushError(const QString &channel, const PlatformException &error);
    QVariant callClient(const QString &channel, const QString &method, const QVariant &arguments = {});

    QCoro::Task<QVariant> handleMethodCall(QString channel, MethodCall call) override;
    void onListen(const QString &channel) override;
    void onCancel(const QString &channel) override;

private:
    static QString key(const QString &channel, const QString &method) {
        return channel + QLatin1Char('/') + method;
    }

    QHash<QString, Answer> m_answers;
    QHash<QString, std::chrono::milliseconds> m_delays;
    QList<Call> m_calls;
    QSet<QString> m_listening;
    QStringList m_listenLog;
};

} // namespace ostrel::test
