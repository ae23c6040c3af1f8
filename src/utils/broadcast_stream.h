#pragma once
// A broadcast stream for the user-interface thread: every value added goes to each listener present at that
// moment, on a later turn of the event loop (never inside `add`). Late listeners get nothing that was added
// before they subscribed, unless the stream was told to replay its current value to a first listener.
//
//     BroadcastStream<VpnState> stateStream;
//     stateStream.replayToFirstListener([this] { return m_state; });
//     Subscription sub = stateStream.listen(this, [this](const VpnState &state) { ... });

#include "utils/subscription.h"

#include <QCoreApplication>
#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

namespace ostrel {

template <typename T> class BroadcastStream {
public:
    using Listener = std::function<void(const T &)>;

    BroadcastStream() = default;
    BroadcastStream(const BroadcastStream &) = delete;
    BroadcastStream &operator=(const BroadcastStream &) = delete;
    // Outstanding subscriptions and queued deliveries simply lapse.
    ~BroadcastStream() { close(); }

    // Delivers `value` to the current listeners on a later turn. Throws std::logic_error once closed.
    void add(const T &value) {
        if (m_core->closed) throw std::logic_error("Cannot add to a closed stream");
        for (const Entry &entry : m_core->listeners)
            post(entry, value);
    }

    // Subscribes until the returned handle is dropped or `context` is destroyed. Deliveries run in
    // `context`'s thread; a null context binds the listener to the application object instead.
    Subscription listen(QObject *context, Listener onValue) {
        if (m_core->closed) return {};
        const quint64 id = m_core->nextId++;
        QObject *receiver = context ? context : QCoreApplication::instance();
        std::weak_ptr<Core> weakCore = m_core;
        QMetaObject::Connection whenGone =
            QObject::connect(receiver, &QObject::destroyed, [weakCore, id] { Core::remove(weakCore, id); });
        m_core->listeners.push_back(Entry{id, receiver, std::move(onValue), whenGone});
        if (m_core->listeners.size() == 1 && m_core->onListen) m_core->onListen();
        return Subscription([weakCore, id] { Core::remove(weakCore, id); });
    }

    // Runs whenever the stream goes from no listener to one, after that listener was registered.
    void setOnListen(std::function<void()> hook) { m_core->onListen = std::move(hook); }
    // Runs whenever the last listener leaves.
    void setOnCancel(std::function<void()> hook) { m_core->onCancel = std::move(hook); }
    // Each time the stream goes from no listener to one, that listener receives `currentValue()`.
    // A second listener joining while the first still listens receives only later values.
    void replayToFirstListener(std::function<T()> currentValue) {
        setOnListen([this, currentValue = std::move(currentValue)] { add(currentValue()); });
    }

    // Drops every listener and every queued delivery; later `add` calls throw.
    void close() {
        m_core->closed = true;
        for (const Entry &entry : m_core->listeners)
            QObject::disconnect(entry.whenGone);
        m_core->listeners.clear();
        m_core->onListen = {};
        m_core->onCancel = {};
    }

    bool isClosed() const { return m_core->closed; }
    bool hasListener() const { return !m_core->listeners.empty(); }

private:
    struct Entry {
        quint64 id;
        QPointer<QObject> receiver;
        Listener callback;
        QMetaObject::Connection whenGone;
    };

    struct Core {
        std::vector<Entry> listeners;
        quint64 nextId = 1;
        bool closed = false;
        std::function<void()> onListen;
        std::function<void()> onCancel;

        Entry *find(quint64 id) {
            for (Entry &entry : listeners)
                if (entry.id == id) return &entry;
            return nullptr;
        }

        static void remove(const std::weak_ptr<Core> &weakCore, quint64 id) {
            const std::shared_ptr<Core> core = weakCore.lock();
            if (!core) return;
            Entry *entry = core->find(id);
            if (!entry) return;
            QObject::disconnect(entry->whenGone);
            core->listeners.erase(core->listeners.begin() + (entry - core->listeners.data()));
            if (core->listeners.empty() && core->onCancel) {
                const std::function<void()> onCancel = core->onCancel;
                onCancel();
            }
        }
    };

    // The listener is looked up again at delivery, so a subscription cancelled in between receives nothing.
    void post(const Entry &entry, const T &value) {
        if (!entry.receiver) return;
        std::weak_ptr<Core> weakCore = m_core;
        QMetaObject::invokeMethod(
            entry.receiver.data(),
            [weakCore, id = entry.id, value] {
                const std::shared_ptr<Core> core = weakCore.lock();
                Entry *current = core ? core->find(id) : nullptr;
                if (!current) return;
                const Listener callback = current->callback; // the listener may cancel itself while running
                callback(value);
            },
            Qt::QueuedConnection);
    }

    std::shared_ptr<Core> m_core = std::make_shared<Core>();
};

} // namespace ostrel
