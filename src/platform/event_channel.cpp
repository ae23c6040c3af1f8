/*
 * Routes native events and errors to client listeners through one broadcast stream per channel
 * name. native::sendEvent and native::sendError add a message to the named stream.
 * EventChannel::listen subscribes a handler that splits each message by its variant alternative.
 * The stream's listen and cancel hooks ask the native side, when there is one, to start or stop
 * that channel.
 */
#include "platform/event_channel.h"

#include "platform/logging.h"
#include "platform/native_side.h"
#include "utils/broadcast_stream.h"

#include <map>
#include <memory>
#include <variant>

namespace ostrel {

namespace {

using ChannelMessage = std::variant<QVariant, PlatformException>;

// One broadcast stream per channel name, created on first use and kept for the process.
BroadcastStream<ChannelMessage> &channelStream(const QString &name) {
    static std::map<QString, std::unique_ptr<BroadcastStream<ChannelMessage>>> streams;
    // operator[] inserts an empty pointer for a new name, so the hooks are installed only when the
    // stream is created.
    auto &stream = streams[name];
    if (!stream) {
        stream = std::make_unique<BroadcastStream<ChannelMessage>>();
        // The hooks capture the name by value and look up the native side each time they run, not
        // once at creation.
        stream->setOnListen([name] {
            if (NativeSide *side = nativeSide())
                side->onListen(name);
            else
                qCDebug(lcPlatform).noquote() << "No native side sends events on channel" << name;
        });
        stream->setOnCancel([name] {
            if (NativeSide *side = nativeSide()) side->onCancel(name);
        });
    }
    return *stream;
}

} // namespace

EventChannel::EventChannel(QString name) : m_name(std::move(name)) {}

Subscription EventChannel::listen(QObject *context, EventHandler onEvent, ErrorHandler onError) const {
    return channelStream(m_name).listen(
        context, [onEvent = std::move(onEvent), onError = std::move(onError)](const ChannelMessage &message) {
            // Events always reach onEvent; an error with an empty onError is dropped.
            if (const auto *event = std::get_if<QVariant>(&message))
                onEvent(*event);
            else if (onError)
                onError(std::get<PlatformException>(message));
        });
}

void native::sendEvent(const QString &channel, const QVariant &event) {
    // Sending on a channel nobody has listened to still creates its stream.
    channelStream(channel).add(ChannelMessage(event));
}

void native::sendError(const QString &channel, const PlatformException &error) {
    channelStream(channel).add(ChannelMessage(error));
}

} // namespace ostrel
