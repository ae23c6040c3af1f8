// Starting the Linux background service: through the user's service manager on a private session bus
// (a fake systemd that records StartUnit), else the installed program, detached in a session of its own;
// nothing at all when the proxy engine is missing.

#include "platform/service_starter.h"
#include "support/fake_tray_host.h"
#include "support/task_outcome.h"
#include "support/test_main.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QFile>
#include <QTemporaryDir>
#include <unistd.h>

using namespace ostrel;
using namespace ostrel::test;

Q_DECLARE_METATYPE(ostrel::ServiceStart)

// The user's service manager as far as starting a unit goes; it knows only the units it is given.
class FakeSystemd : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.systemd1.Manager")

public:
    explicit FakeSystemd(QStringList units) : m_units(std::move(units)) {}
    QStringList calls;

public slots:
    Q_SCRIPTABLE QDBusObjectPath StartUnit(const QString &name, const QString &mode) {
        calls << name + u' ' + mode;
        if (!m_units.contains(name))
            sendErrorReply(QStringLiteral("org.freedesktop.systemd1.NoSuchUnit"),
                           "Unit " + name + " not found.");
        return QDBusObjectPath(QStringLiteral("/org/freedesktop/systemd1/job/1"));
    }

private:
    QStringList m_units;
};

class ServiceStarterTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_folder;
    QString m_program; // writes its arguments, then its process id and session id, to started.txt
    QString m_started;

    QString startedText() const {
        QFile file(m_started);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).trimmed() : QString();
    }

private slots:
    void initTestCase() {
        QVERIFY(m_folder.isValid());
        m_program = m_folder.filePath(QStringLiteral("ostrel-service"));
        m_started = m_folder.filePath(QStringLiteral("started.txt"));
        QFile script(m_program);
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\necho \"$* $$ $(cut -d' ' -f6 /proc/$$/stat)\" >\"" + m_started.toUtf8() +
                     ".tmp\"\n"
                     "mv \"" +
                     m_started.toUtf8() + ".tmp\" \"" + m_started.toUtf8() + "\"\n");
        script.close();
        QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        qputenv("XDG_STATE_HOME", m_folder.filePath(QStringLiteral("state")).toUtf8());
    }

    void init() { QFile::remove(m_started); }

    void startsThroughTheServiceManagerOrElseTheProgram_data() {
        QTest::addColumn<bool>("managerRuns");
        QTest::addColumn<QStringList>("units");
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("program");
        QTest::addColumn<ServiceStart>("outcome");
        QTest::addColumn<bool>("programRuns");
        const QString unit = SystemServiceStarter::unitName;
        const QString engine = QStringLiteral("/bin/sh"); // any program stands for an installed engine
        QTest::newRow("unit started")
            << true << QStringList{unit} << engine << "" << ServiceStart::Started << false;
        QTest::newRow("no such unit")
            << true << QStringList() << engine << "" << ServiceStart::Started << true;
        QTest::newRow("no service manager")
            << false << QStringList() << engine << "" << ServiceStart::Started << true;
        QTest::newRow("no engine") << true << QStringList{unit} << "/nonexistent/v2ray"
                                   << "" << ServiceStart::EngineMissing << false;
        QTest::newRow("no program either") << false << QStringList() << engine
                                           << "/nonexistent/ostrel-service" << ServiceStart::Failed << false;
    }
    void startsThroughTheServiceManagerOrElseTheProgram() {
        QFETCH(bool, managerRuns);
        QFETCH(QStringList, units);
        QFETCH(QString, engine);
        QFETCH(QString, program);
        QFETCH(ServiceStart, outcome);
        QFETCH(bool, programRuns);
        PrivateBus bus;
        QVERIFY(bus.isRunning());
        const QString name = QStringLiteral("starter-%1").arg(QTest::currentDataTag());
        QDBusConnection managerBus = QDBusConnection::connectToBus(bus.address(), name + "-manager");
        FakeSystemd systemd(units);
        if (managerRuns) {
            QVERIFY(managerBus.registerService(QStringLiteral("org.freedesktop.systemd1")));
            QVERIFY(managerBus.registerObject(QStringLiteral("/org/freedesktop/systemd1"), &systemd,
                                              QDBusConnection::ExportScriptableSlots));
        }
        SystemServiceStarter starter(QDBusConnection::connectToBus(bus.address(), name),
                                     program.isEmpty() ? m_program : program, engine);

        QCOMPARE(awaitTask(starter.start()), outcome);
        const QStringList asked = outcome == ServiceStart::EngineMissing || !managerRuns
                                      ? QStringList()
                                      : QStringList{SystemServiceStarter::unitName + " replace"};
        QCOMPARE(systemd.calls, asked);
        if (programRuns) {
            QTRY_VERIFY(QFile::exists(m_started));
            const QStringList words = startedText().split(u' ');
            QCOMPARE(words.mid(0, 2), (QStringList{"--engine", engine}));
            // A session of its own: closing the client's terminal does not end it.
            QVERIFY(words.value(3).toLongLong() != getsid(0));
        } else {
            QTest::qWait(200);
            QVERIFY(!QFile::exists(m_started));
        }
        QDBusConnection::disconnectFromBus(name + "-manager");
        QDBusConnection::disconnectFromBus(name);
    }
};

OSTREL_TEST_MAIN(ServiceStarterTest)
#include "tst_service_starter.moc"
