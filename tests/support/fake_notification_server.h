#pragma once
// The desktop's notification service (org.freedesktop.Notifications) for tests, on a D-Bus of the test's
// own: it records every Notify call as it arrives, with all its arguments, and tells what it can show.
//
//     PrivateBus bus;
//     FakeNotificationServer notifications(bus.address());
//     ... the client sends a notification ...
//     QTRY_COMPARE(notifications.received().size(), 1);
//     QCOMPARE(notifications.received().first().body, "Connected to Japan");

#include <QDBusConnection>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

namespace ostrel::test {

class FakeNotificationServer : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    struct Notification {
        QString application;
        uint replacesId = 0;
        QString icon;
        QString summary;
        QString body;
        QStringList actions;
        QVariantMap hints;
        int timeout = 0;
    };

    explicit FakeNotificationServer(const QString &busAddress);
    ~FakeNotificationServer() override;

    bool isRegistered() const { return m_registered; }
    // What GetCapabilities answers: plain text bodies unless told otherwise ("body-markup").
    QStringList capabilities{QStringLiteral("body")};
    QList<Notification> received() const { return m_received; }

public slots:
    Q_SCRIPTABLE QStringList GetCapabilities() const { return capabilities; }
    Q_SCRIPTABLE uint Notify(const QString &application, uint replacesId, const QString &icon,
                             const QString &summary, const QString &body, const QStringList &actions,
                             const QVariantMap &hints, int timeout);

private:
    QDBusConnection m_bus;
    bool m_registered = false;
    QList<Notification> m_received;
};

} // namespace ostrel::test
