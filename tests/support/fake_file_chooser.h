#pragma once
// The desktop portal's file chooser (org.freedesktop.portal.FileChooser) for tests, on a bus of the test's
// own (PrivateBus): it answers SaveFile as the test scripts it, a chosen file or a cancel, through the
// request's Response signal as a portal does, and records what the client asked.
//
//     PrivateBus bus;                                    // the client's session bus
//     FakeFileChooser chooser(bus.address());
//     chooser.answerWith(FakeFileChooser::Choose, "/tmp/bundle.tar.gz");
//     ... the client asks where to save ...
//     QCOMPARE(chooser.requests().first().suggestedName, "ostrel-diagnostics-2024-05-01.tar.gz");

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusObjectPath>
#include <QObject>
#include <QVariantMap>

namespace ostrel::test {

class FakeFileChooser : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.FileChooser")

public:
    enum Answer { Choose, Cancel };
    struct Request {
        QString title;
        QString suggestedName;
    };

    explicit FakeFileChooser(const QString &busAddress);
    ~FakeFileChooser() override;

    void answerWith(Answer answer, const QString &path = {});
    QList<Request> requests() const { return m_requests; }

public slots:
    Q_SCRIPTABLE QDBusObjectPath SaveFile(const QString &parentWindow, const QString &title,
                                          const QVariantMap &options);

private:
    QDBusConnection m_bus;
    Answer m_answer = Cancel;
    QString m_path;
    QList<Request> m_requests;
};

} // namespace ostrel::test
