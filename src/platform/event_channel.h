#pragma once
// A named event channel: the native side pushes a stream of events (and error events) to the client.
// The native side is asked to start when the channel's first listener arrives and to stop when the last
// one leaves. Without a native side nothing ever arrives.
//
//     _stateEvents = EventChannel(QStringLiteral("vpn_state"))
//                        .listen(this, [this](const QVariant &event) { ... },
//                                [this](const PlatformException &error) { ... });

#include "platform/channel_errors.h"
#include "utils/subscription.h"

#include <QObject>
#include <functional>

namespace ostrel {

class EventChannel {
public:
    using EventHandler = std::function<void(const QVariant &event)>;
    using ErrorHandler = std::function<void(const PlatformException &error)>;

    explicit EventChannel(QString name);
    const QString &name() const { return m_name; }

    // Delivers each later event on a later turn of the event loop until the subscription ends or `context`
    // is destroyed. Error events go to `onError`, or are dropped when it is empty.
    Subscription listen(QObject *context, EventHandler onEvent, ErrorHandler onError = {}) const;

private:
    QString m_name;
};

} // namespace ostrel
