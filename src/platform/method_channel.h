#pragma once
// A named method channel between the client and the native side, in both directions.
//
//     const MethodChannel channel(QStringLiteral("vpn_channel"));
//     const QVariantMap arguments;                                   // a local: see ARCHITECTURE.md
//     const QVariant reply = co_await channel.invokeMethod(QStringLiteral("stopConnection"), arguments);

#include "platform/native_side.h"

#include <functional>

namespace ostrel {

class MethodChannel {
public:
    // Handles a call from the native side and returns the reply. Throws PlatformException to answer with
    // an error and NotImplementedException for a method it does not know.
    using Handler = std::function<QVariant(const MethodCall &call)>;

    explicit MethodChannel(QString name);
    const QString &name() const { return m_name; }

    // Calls `method` on the native side; the reply arrives on a later turn of the event loop. Throws
    // PlatformException when the native side fails the call, NotImplementedException when nothing there
    // handles it (always so without a native side). The channel object need not outlive the task.
    QCoro::Task<QVariant> invokeMethod(QString method, QVariant arguments = {}) const;

    // Installs the process-wide handler of native calls on this channel's name, replacing any earlier one;
    // an empty handler removes it. Whoever installs a handler removes it before the objects it uses go away.
    void setMethodCallHandler(Handler handler) const;

private:
    QString m_name;
};

} // namespace ostrel
