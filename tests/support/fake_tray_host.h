#pragma once
// A desktop's tray host for tests, on a D-Bus of the test's own: a private bus daemon, and the host's
// StatusNotifierWatcher (with or without a host behind it) that records the icons registering with it.
//
//     PrivateBus bus;                                   // QVERIFY(bus.isRunning())
//     FakeTrayHost host(bus.address(), true);
//     ... the client registers its icon on bus.address() ...
//     QTRY_COMPARE(host.items().size(), 1);
//     host.call(host.items().first(), "/MenuBar", "com.canonical.dbusmenu", "GetLayout", {0, -1,
//     QStringList()});

#include <QDBusConnection>
#include <QDBusMessage>
#include <QMutex>
#include <QObject>
#include <QProcess>
#include <QStringList>
#include <QThread>

namespace ostrel::test {

// A session bus daemon of its own, ended with the object.
class PrivateBus {
public:
    PrivateBus();
    ~PrivateBus();
    bool isRunning() const { return !m_address.isEmpty(); }
    QString address() const { return m_address; }

private:
    QProcess m_daemon;
    QString m_address;
};

// The watcher lives on a thread of its own, so that the client's blocking questions to it are answered
// while the test's thread waits.
class FakeWatcher : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierWatcher")
    Q_PROPERTY(bool IsStatusNotifierHostRegistered READ hostRegistered)

public:
    explicit FakeWatcher(bool hostRegistered) : m_hostRegistered(hostRegistered) {}
    bool hostRegistered() const { return m_hostRegistered; }
    QStringList items() const;

public slots:
    Q_SCRIPTABLE void RegisterStatusNotifierItem(const QString &service);

private:
    const bool m_hostRegistered;
    mutable QMutex m_mutex;
    QStringList m_items;
};

class FakeTrayHost {
public:
    FakeTrayHost(const QString &busAddress, bool withHost);
    ~FakeTrayHost();

    // The watcher leaves the bus and comes back, as when the panel restarts.
    void leave();
    void comeBack();

    // The bus names of the icons that registered, in order.
    QStringList items() const { return m_watcher.items(); }

    // A call to the client, whose objects answer from the test's thread: the wait runs its events.
    QDBusMessage call(const QString &service, const QString &path, const QString &interface,
                      const QString &method, const QVariantList &arguments = {});
    QVariant property(const QString &service, const QString &path, const QString &interface,
                      const QString &name);
    QDBusConnection &bus() { return m_bus; }

private:
    QDBusConnection m_bus;
    QThread m_thread;
    FakeWatcher m_watcher;
};

} // namespace ostrel::test
