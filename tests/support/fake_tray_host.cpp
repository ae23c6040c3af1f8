/*
 * Starts a private dbus-daemon and plays a tray host on it. A FakeWatcher moved to a worker thread
 * is exported as org.kde.StatusNotifierWatcher. Registrations arrive on that thread while items()
 * is read from the test's thread, so the list is guarded by a mutex. The object is exported and
 * withdrawn on the watcher's thread through blocking invocations, while the service name is
 * claimed and released on the calling thread.
 */
#include "support/fake_tray_host.h"

#include <QCoreApplication>
#include <QDBusVariant>
#include <QMutexLocker>

namespace ostrel::test {

namespace {

const QString watcherName = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString watcherPath = QStringLiteral("/StatusNotifierWatcher");

} // namespace

PrivateBus::PrivateBus() {
    m_daemon.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--session"), QStringLiteral("--nofork"),
                                                   QStringLiteral("--print-address=1")});
    // With --print-address=1 the daemon writes its address as one line on standard output. If
    // nothing arrives within 10 seconds, the address stays empty and isRunning reports false.
    if (m_daemon.waitForReadyRead(10000)) m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
}

PrivateBus::~PrivateBus() {
    m_daemon.kill();
    m_daemon.waitForFinished();
}

QStringList FakeWatcher::items() const {
    QMutexLocker lock(&m_mutex);
    return m_items;
}

void FakeWatcher::RegisterStatusNotifierItem(const QString &service) {
    QMutexLocker lock(&m_mutex);
    m_items << service;
}

FakeTrayHost::FakeTrayHost(const QString &busAddress, bool withHost)
    : m_bus(QDBusConnection::connectToBus(busAddress, QStringLiteral("tray host %1").arg(quintptr(this)))),
      m_watcher(withHost) {
    m_thread.start();
    // The thread is started before comeBack, whose blocking invocation needs a running event loop
    // on the watcher's thread or it would wait forever.
    m_watcher.moveToThread(&m_thread);
    comeBack();
}

FakeTrayHost::~FakeTrayHost() {
    leave();
    // Ends on the test's thread, which is then its own.
    QMetaObject::invokeMethod(
        &m_watcher, [this] { m_watcher.moveToThread(QCoreApplication::instance()->thread()); },
        Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
    QDBusConnection::disconnectFromBus(m_bus.name());
}

// The watcher's object is exported and withdrawn from its own thread.
void FakeTrayHost::leave() {
    // This is the reverse of comeBack's order, so the name is held only while the object is
    // exported.
    m_bus.unregisterService(watcherName);
    QMetaObject::invokeMethod(
        &m_watcher, [this] { m_bus.unregisterObject(watcherPath); }, Qt::BlockingQueuedConnection);
}

void FakeTrayHost::comeBack() {
    QMetaObject::invokeMethod(
        &m_watcher,
        [this] {
            m_bus.registerObject(watcherPath, &m_watcher,
                                 QDBusConnection::ExportScriptableContents |
                                     QDBusConnection::ExportAllProperties);
        },
        Qt::BlockingQueuedConnection);
    m_bus.registerService(watcherName);
}

QDBusMessage FakeTrayHost::call(const QString &service, const QString &path, const QString &interface,
                                const QString &method, const QVariantList &arguments) {
    QDBusMessage message = QDBusMessage::createMethodCall(service, path, interface, method);
    message.setArguments(arguments);
    // After 5000 ms without an answer, the call returns an error message instead of blocking
    // further.
    return m_bus.call(message, QDBus::BlockWithGui, 5000);
}

QVariant FakeTrayHost::property(const QString &service, const QString &path, const QString &interface,
                                const QString &name) {
    const QDBusMessage reply = call(service, path, QStringLiteral("org.freedesktop.DBus.Properties"),
                                    QStringLiteral("Get"), {interface, name});
    // A reply with no arguments, such as an error reply, yields an invalid QVariant. Otherwise
    // Get's single variant argument is unwrapped.
    return reply.arguments().isEmpty() ? QVariant()
                                       : qvariant_cast<QDBusVariant>(reply.arguments().first()).variant();
}

} // namespace ostrel::test
