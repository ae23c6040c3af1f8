// The tokens' credential store: the system keychain while it works, memory for the rest of the run once it
// fails. The tests that need a real D-Bus session run this binary again in a child process, so that each
// gets a fresh session bus connection.

#include "platform/keychain_credential_store.h"
#include "platform/timings.h"
#include "support/fake_keychain.h"
#include "support/recording_crash_reporter.h"
#include "support/task_outcome.h"
#include "support/test_files.h"
#include "support/test_main.h"

#include <QDBusConnectionInterface>
#include <QDir>
#include <QTemporaryDir>

using namespace ostrel;
using test::awaitTask;
using test::FakeKeychain;

namespace {

const char *childVariable = "OSTREL_KEYCHAIN_TEST_CHILD";
constexpr int keyringFailedExitCode = 77;

bool inChild() {
    return qEnvironmentVariableIsSet(childVariable);
}

struct ChildResult {
    int exitCode = -1;
    QString output;
};

// Runs this test with only `function`, through `program arguments... <binary> <test> <function>`.
ChildResult runChild(const QString &function, const QString &program, QStringList arguments,
                     QProcessEnvironment environment) {
    environment.insert(childVariable, "1");
    environment.remove("DISPLAY");
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(program, arguments << test::runningTestCommand() << function);
    if (!child.waitForStarted() || !child.waitForFinished(60'000)) return {-1, child.errorString()};
    return {child.exitCode(), QString::fromLocal8Bit(child.readAll())};
}

bool secretServiceOwned() {
    return QDBusConnection::sessionBus().interface()->isServiceRegistered(
        QStringLiteral("org.freedesktop.secrets"));
}

// Runs `function` in a private D-Bus session with an unlocked GNOME keyring as the Secret Service.
ChildResult runWithSecretService(const QString &function, const QString &extraSetup = {}) {
    const QString script =
        QStringLiteral("echo test-password | gnome-keyring-daemon --unlock --components=secrets "
                       ">/dev/null 2>&1 || exit %1; %2 exec \"$0\" \"$@\"")
            .arg(keyringFailedExitCode)
            .arg(extraSetup);
    return runChild(function, "dbus-run-session", {"--", "sh", "-c", script},
                    QProcessEnvironment::systemEnvironment());
}

enum class Session { NoBus, BusWithoutKeychain, BusStartingAKeychain };

// Runs `function` with no session bus, or on a private one that starts only what `session` says: nothing,
// or a Secret Service that fails to start (the bus still lists it as startable).
ChildResult runInSession(Session session, const QString &function) {
    auto environment = QProcessEnvironment::systemEnvironment();
    if (session == Session::NoBus) {
        environment.insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/ostrel-test-bus");
        return runChild(function, "env", {}, environment);
    }
    QTemporaryDir folder;
    const QString services = folder.filePath("services");
    QDir().mkpath(services);
    if (session == Session::BusStartingAKeychain)
        test::writeFile(services + "/org.freedesktop.secrets.service",
                        "[D-BUS Service]\nName=org.freedesktop.secrets\nExec=/bin/false\n");
    test::writeFile(
        folder.filePath("session.conf"),
        QStringLiteral("<busconfig><type>session</type><listen>unix:tmpdir=%1</listen>"
                       "<servicedir>%2</servicedir><policy context=\"default\">"
                       "<allow send_destination=\"*\" eavesdrop=\"true\"/><allow eavesdrop=\"true\"/>"
                       "<allow own=\"*\"/></policy></busconfig>")
            .arg(folder.path(), services)
            .toUtf8());
    return runChild(function, "dbus-run-session", {"--config-file=" + folder.filePath("session.conf"), "--"},
                    environment);
}

bool secretServiceLibraryLoaded() {
    QFile maps("/proc/self/maps");
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libsecret-1.so");
}

} // namespace

Q_DECLARE_METATYPE(Session)

class KeychainCredentialStoreTest : public QObject {
    Q_OBJECT
private slots:
    void memoryFallbackWhenTheKeychainRefuses() {
        test::RecordingCrashReporter reporter;
        auto keychain = std::make_unique<FakeKeychain>();
        FakeKeychain &fake = *keychain;
        fake.refuse = true;
        KeychainCredentialStore store(std::move(keychain));

        awaitTask(store.write(accessTokenEntry, "access-1"));
        QVERIFY(store.isUsingMemory());
        QCOMPARE(awaitTask(store.read(accessTokenEntry)), u"access-1");
        awaitTask(store.write(refreshTokenEntry, "refresh-1"));
        awaitTask(store.remove(accessTokenEntry));
        QCOMPARE(awaitTask(store.read(accessTokenEntry)), std::nullopt);
        QCOMPARE(awaitTask(store.read(refreshTokenEntry)), u"refresh-1");

        // Once failed, the keychain is only asked to remove: the failed removal is reported too.
        QCOMPARE(fake.calls, 2);
        QCOMPARE(reporter.exceptions, QStringList({"The keychain is locked", "The keychain is locked"}));
    }

    // Signing out after a slow or locked keychain still removes the entries the keychain holds.
    void removalReachesTheKeychainAfterAFailure() {
        test::RecordingCrashReporter reporter;
        auto keychain = std::make_unique<FakeKeychain>();
        FakeKeychain &fake = *keychain;
        awaitTask(fake.entries.write(accessTokenEntry, "old"));
        KeychainCredentialStore store(std::move(keychain));
        fake.refuse = true;
        awaitTask(store.write(refreshTokenEntry, "refresh-1"));
        QVERIFY(store.isUsingMemory());

        fake.refuse = false;
        awaitTask(store.remove(accessTokenEntry));
        QVERIFY(fake.entries.isEmpty());
        QCOMPARE(reporter.exceptions.size(), 1);
    }

    void keepsWhatItReadBeforeTheKeychainFailed() {
        test::RecordingCrashReporter reporter;
        auto keychain = std::make_unique<FakeKeychain>();
        FakeKeychain &fake = *keychain;
        awaitTask(fake.entries.write(accessTokenEntry, "stored"));
        KeychainCredentialStore store(std::move(keychain));

        QCOMPARE(awaitTask(store.read(accessTokenEntry)), u"stored");
        fake.refuse = true;
        QCOMPARE(awaitTask(store.read(accessTokenEntry)), u"stored");
        QCOMPARE(awaitTask(store.read(refreshTokenEntry)), std::nullopt);
        QCOMPARE(reporter.exceptions.size(), 1);
    }

    // The real keychain is asked (its library loaded) only where the session bus offers one, running or
    // startable; either way a keychain that cannot be reached leaves the sign-in in memory.
    void realKeychainAskedOnlyWhereOffered_data() {
        QTest::addColumn<Session>("session");
        QTest::addColumn<bool>("asked");
        QTest::newRow("no session bus") << Session::NoBus << false;
        QTest::newRow("a bus without a keychain") << Session::BusWithoutKeychain << false;
        QTest::newRow("a bus that can start a keychain") << Session::BusStartingAKeychain << true;
    }
    void realKeychainAskedOnlyWhereOffered() {
        QFETCH(Session, session);
        QFETCH(bool, asked);
        if (!inChild()) {
            const auto result = runInSession(
                session, QStringLiteral("%1:%2").arg(QTest::currentTestFunction(), QTest::currentDataTag()));
            QVERIFY2(result.exitCode == 0, qPrintable(result.output));
            return;
        }
        timings().keychainTimeout = std::chrono::milliseconds(2000);
        test::RecordingCrashReporter reporter;
        KeychainCredentialStore store;
        QCOMPARE(awaitTask(store.read(accessTokenEntry)), std::nullopt);
        QVERIFY(store.isUsingMemory());
        awaitTask(store.write(accessTokenEntry, "access-1"));
        QCOMPARE(awaitTask(store.read(accessTokenEntry)), u"access-1");
        QCOMPARE(reporter.exceptions.size(), 1);
        QVERIFY(!reporter.exceptions[0].contains(u"access-1"));
        QCOMPARE(secretServiceLibraryLoaded(), asked);
    }

    void realSecretService() {
        if (!inChild()) {
            const auto result = runWithSecretService(QTest::currentTestFunction());
            QVERIFY2(result.exitCode != keyringFailedExitCode,
                     "gnome-keyring-daemon could not start (scripts/setup installs it)");
            QVERIFY2(result.exitCode == 0, qPrintable(result.output));
            return;
        }
        test::RecordingCrashReporter reporter;
        KeychainCredentialStore store;
        QCOMPARE(awaitTask(store.read(accessTokenEntry)), std::nullopt);
        awaitTask(store.write(accessTokenEntry, "access-1"));
        awaitTask(store.write(refreshTokenEntry, "refresh-1"));
        QCOMPARE(awaitTask(SystemKeychain().read(accessTokenEntry)), u"access-1"); // really in the keyring
        QCOMPARE(awaitTask(store.read(refreshTokenEntry)), u"refresh-1");
        awaitTask(store.remove(accessTokenEntry));
        awaitTask(store.remove(accessTokenEntry)); // removing a missing entry is fine
        QCOMPARE(awaitTask(SystemKeychain().read(accessTokenEntry)), std::nullopt);
        QVERIFY(!store.isUsingMemory());
        QCOMPARE(reporter.exceptions, QStringList());
    }

    // A Secret Service that takes the calls and never answers must not hold up the caller.
    void secretServiceThatNeverAnswers() {
        if (!inChild()) {
            const QString silentService =
                QStringLiteral("/usr/bin/python3 -c 'import dbus, time; "
                               "dbus.SessionBus().request_name(\"org.freedesktop.secrets\", 4);"
                               " time.sleep(60)' & ");
            const auto result = runChild(
                QTest::currentTestFunction(), "dbus-run-session",
                {"--", "sh", "-c", silentService + "\"$0\" \"$@\"; rc=$?; kill $! 2>/dev/null; exit $rc"},
                QProcessEnvironment::systemEnvironment());
            QVERIFY2(result.exitCode == 0, qPrintable(result.output));
            return;
        }
        // The service must be the one that owns the name, or the same assertions would hold without it.
        QVERIFY2(QTest::qWaitFor([] { return secretServiceOwned(); }, 10000),
                 "the silent Secret Service did not take its name on the bus");
        timings().keychainTimeout = std::chrono::milliseconds(500);
        test::RecordingCrashReporter reporter;
        KeychainCredentialStore store;
        QElapsedTimer elapsed;
        elapsed.start();
        QCOMPARE(awaitTask(store.read(accessTokenEntry)), std::nullopt);
        // Its timer may fire up to 5 % early.
        QVERIFY2(elapsed.elapsed() >= 475, "the keychain gave up before its time limit");
        QVERIFY2(elapsed.elapsed() < 5000, "the time limit did not apply");
        QVERIFY(store.isUsingMemory());
        QCOMPARE(reporter.exceptions.size(), 1);
        QVERIFY2(reporter.exceptions[0].contains("did not finish in time"),
                 qPrintable(reporter.exceptions[0]));
    }
};

OSTREL_TEST_MAIN(KeychainCredentialStoreTest)
#include "tst_keychain_credential_store.moc"
