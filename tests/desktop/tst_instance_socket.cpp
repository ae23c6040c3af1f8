// The per-user instance socket: it lives in a folder of the user's alone; requests reach the running
// client and its replies come back, also those that came while it was starting; a second client cannot
// take the socket of a running one, not even in the same instant; a socket left behind by a crash is taken
// over.

#include "desktop/instance_socket.h"
#include "support/task_outcome.h"
#include "support/test_main.h"

#include <QDir>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <QThread>
#include <barrier>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace ostrel;
using namespace ostrel::test;
using namespace std::chrono_literals;

namespace {

// Leaves a socket file at `path` that nobody listens on, as a client that crashed leaves it.
bool leaveStaleSocket(const QString &path) {
    const int descriptor = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    qstrncpy(address.sun_path, name.constData(), sizeof(address.sun_path));
    const bool bound = ::bind(descriptor, reinterpret_cast<sockaddr *>(&address), sizeof(address)) == 0;
    ::close(descriptor);
    return bound && QFile::exists(path);
}

// A server that echoes what it was asked.
void answerWithEcho(InstanceServer &server) {
    server.setHandler([](InstanceRequest request) -> QCoro::Task<InstanceReply> {
        co_return InstanceReply{request.command != u"fail", request.command + u':' + request.region};
    });
}

} // namespace

class InstanceSocketTest : public QObject {
    Q_OBJECT

private slots:
    void socketIsPerUserProfile() {
        const QString path = instanceSocketPath();
        QVERIFY(path.endsWith(".socket"));
        // Another configuration folder (another profile, a test's own HOME) gets its own socket.
        const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", saved + "/other");
        const QString other = instanceSocketPath();
        qputenv("XDG_CONFIG_HOME", saved);
        QVERIFY(other != path);
        QCOMPARE(instanceSocketPath(), path);
    }

    void requestsAndRepliesTravelAsLines() {
        const InstanceRequest request{QStringLiteral("connect"), QStringLiteral("Hong Kong \"2\"")};
        const auto read = InstanceRequest::fromLine(request.toLine());
        QVERIFY(read);
        QCOMPARE(read->command, request.command);
        QCOMPARE(read->region, request.region);
        QVERIFY(request.toLine().endsWith('\n'));
        const auto reply = InstanceReply::fromLine(
            InstanceReply{true, QStringLiteral("State: Connected\nRegion: Tokyo")}.toLine());
        QVERIFY(reply && reply->ok);
        QCOMPARE(reply->message, "State: Connected\nRegion: Tokyo");
        for (const QByteArray &garbage :
             {QByteArray("status"), QByteArray("[1]"), QByteArray("{\"command\": 1}")})
            QVERIFY2(!InstanceRequest::fromLine(garbage), garbage.constData());
        QVERIFY(!InstanceReply::fromLine("{\"message\": \"no verdict\"}"));
    }

    void runningClientAnswersAndHoldsItsSocket() {
        QTemporaryDir folder;
        const QString path = folder.filePath("client.socket");
        InstanceServer running;
        QVERIFY(running.listen(path));
        answerWithEcho(running);

        auto reply =
            awaitTask(askRunningInstance(path, {QStringLiteral("connect"), QStringLiteral("jp")}, 5s));
        QVERIFY(reply);
        QVERIFY(reply->ok);
        QCOMPARE(reply->message, "connect:jp");
        reply = awaitTask(askRunningInstance(path, {QStringLiteral("fail"), {}}, 5s));
        QVERIFY(reply && !reply->ok);

        // A second client finds the first one answering and keeps off its socket.
        InstanceServer second;
        QVERIFY(!second.listen(path));
        reply = awaitTask(askRunningInstance(path, {QStringLiteral("status"), {}}, 5s));
        QVERIFY(reply && reply->ok);
    }

    // Without XDG_RUNTIME_DIR the socket goes to a folder of the user's own, made private; a folder of
    // that name that is a link (or belongs to another user) is not used.
    void socketFolderIsTheUsersAlone() {
        const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
        const auto restore = qScopeGuard([&] { qputenv("XDG_RUNTIME_DIR", runtime); });
        QTemporaryDir temporary;
        qputenv("TMPDIR", temporary.path().toUtf8());
        const auto restoreTemporary = qScopeGuard([] { qunsetenv("TMPDIR"); });
        qunsetenv("XDG_RUNTIME_DIR");

        const QString own = temporary.filePath("ostrel-" + QString::number(::getuid()));
        const QString path = instanceSocketPath();
        QCOMPARE(QFileInfo(path).absolutePath(), own);
        struct stat info {};
        QCOMPARE(::lstat(QFile::encodeName(own).constData(), &info), 0);
        QCOMPARE(info.st_mode & 07777, 0700u);

        QVERIFY(QDir(own).removeRecursively());
        QVERIFY(QFile::link(temporary.path(), own));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("No private folder for the instance socket"));
        QCOMPARE(instanceSocketPath(), QString());
        InstanceServer server;
        QVERIFY(!server.listen(instanceSocketPath()));
    }

    // A request that comes while the client is still starting hears "starting" and is served once the
    // client is ready; a line that is no request is turned away at once.
    void requestWhileStartingIsServedOnceReady() {
        QTemporaryDir folder;
        const QString path = folder.filePath("client.socket");
        InstanceServer running;
        QVERIFY(running.listen(path));
        bool starting = false;
        auto asked = startTask(
            askRunningInstance(path, {QStringLiteral("status"), {}}, 5s, [&starting] { starting = true; }));
        QVERIFY(QTest::qWaitFor([&] { return starting; }, 5000));
        QVERIFY(!asked->finished);
        answerWithEcho(running);
        QVERIFY(waitUntilFinished(asked));
        QVERIFY(*asked->value && (**asked->value).ok);
        QCOMPARE((**asked->value).message, "status:");

        QLocalSocket stranger;
        stranger.connectToServer(path);
        QVERIFY(stranger.waitForConnected(2000));
        stranger.write("not json\n");
        QVERIFY(QTest::qWaitFor([&] { return stranger.canReadLine(); }, 5000));
        const auto answer = InstanceReply::fromLine(stranger.readLine());
        QVERIFY(answer && !answer->ok);
    }

    // Two clients starting in the same instant: exactly one takes the socket. Without the lock both may find
    // nobody answering and both listen, the second over the first; many rounds make that show.
    void ofTwoSimultaneousStartsOneListens() {
        QTemporaryDir folder;
        const QString path = folder.filePath("client.socket");
        for (int round = 0; round < 200; ++round) {
            std::barrier sync(2);
            QAtomicInt listening = 0;
            const auto start = [&] {
                InstanceServer server;
                sync.arrive_and_wait();
                if (server.listen(path)) listening.fetchAndAddOrdered(1);
                sync.arrive_and_wait(); // both have looked before either server goes away
            };
            std::unique_ptr<QThread> first(QThread::create(start));
            std::unique_ptr<QThread> second(QThread::create(start));
            first->start();
            second->start();
            QVERIFY(first->wait(10000) && second->wait(10000));
            QCOMPARE(listening.loadAcquire(), 1);
        }
    }

    void staleSocketIsTakenOver() {
        QTemporaryDir folder;
        const QString path = folder.filePath("client.socket");
        QVERIFY(leaveStaleSocket(path));
        QVERIFY(!awaitTask(askRunningInstance(path, {QStringLiteral("status"), {}}, 5s)));

        InstanceServer restarted;
        QVERIFY(restarted.listen(path));
        answerWithEcho(restarted);
        const auto reply = awaitTask(askRunningInstance(path, {QStringLiteral("status"), {}}, 5s));
        QVERIFY(reply && reply->ok);
    }

    void noClientMeansNoReply() {
        QTemporaryDir folder;
        QVERIFY(!awaitTask(
            askRunningInstance(folder.filePath("nobody.socket"), {QStringLiteral("status"), {}}, 5s)));
    }

    void silentClientGivesAFailedReplyInTime() {
        QTemporaryDir folder;
        const QString path = folder.filePath("client.socket");
        InstanceServer running;
        QVERIFY(running.listen(path));
        running.setHandler([](InstanceRequest) -> QCoro::Task<InstanceReply> {
            co_await QCoro::sleepFor(std::chrono::hours(1)); // never answers while the test runs
            co_return InstanceReply{true, {}};
        });
        const auto reply = awaitTask(askRunningInstance(path, {QStringLiteral("status"), {}}, 200ms));
        QVERIFY(reply && !reply->ok);
        QVERIFY(reply->message.contains("did not answer"));
    }
};

OSTREL_TEST_MAIN(InstanceSocketTest)
#include "tst_instance_socket.moc"
