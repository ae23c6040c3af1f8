#pragma once
// The native side of the named platform channels (the phone's VPN extension and push bridge). It lives
// outside this program; on desktop systems there is none, and every call fails as not implemented.
// A platform integration (or a test fake) implements NativeSide, installs it with setNativeSide, and talks
// back to the client through the functions in `native`.

#include "platform/channel_errors.h"

#include <QCoroTask>
#include <QString>
#include <QVariant>

namespace ostrel {

struct MethodCall {
    QString method;
    QVariant
        arguments; // the standard codec: maps with text keys, texts, integers, truth values, bytes, lists
};

class NativeSide {
public:
    virtual ~NativeSide() = default;
    // A call from the client. Throws PlatformException for a failure, NotImplementedException when
    // nothing handles the channel or method.
    virtual QCoro::Task<QVariant> handleMethodCall(QString channel, MethodCall call) = 0;
    // The client started listening to an event channel (its first listener arrived) ...
    virtual void onListen(const QString &channel) = 0;
    // ... and stopped (its last listener left).
    virtual void onCancel(const QString &channel) = 0;
};

// Installs the process-wide native side (not owned); nullptr means there is none.
void setNativeSide(NativeSide *side);
NativeSide *nativeSide();

// The native side's way back to the client.
namespace native {
// Runs the client's handler installed with MethodChannel::setMethodCallHandler for `channel`. Throws
// NotImplementedException when none is installed, and whatever the handler throws.
QVariant callClient(const QString &channel, const MethodCall &call);
// Delivers an event or an error event to the listeners of an event channel (dropped when none listens).
void sendEvent(const QString &channel, const QVariant &event);
void sendError(const QString &channel, const PlatformException &error);
} // namespace native

} // namespace ostrel
