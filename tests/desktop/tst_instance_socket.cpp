// The per-user instance socket: requests reach the running client and its replies come back; a second
// client cannot take the socket of a running one; a socket left behind by a crash is taken over.

#include "desktop/instance_socket.h"
#include "support/task_outcome.h"
#include "support/test_main.h"

#include <QLocalSocket>
#include <QTemporaryDir>
#include <sys/socket.h>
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

    void clientWithoutHandlerRefusesAndStrangersAreTurnedAway() {
        QTemporaryDir folder;
        const QString path = folder.filePath("client.socket");
        InstanceServer running;
        QVERIFY(running.listen(path));
        auto reply = awaitTask(askRunningInstance(path, {QStringLiteral("status"), {}}, 5s));
        QVERIFY(reply && !reply->ok);

        answerWithEcho(running);
        QLocalSocket stranger;
        stranger.connectToServer(path);
        QVERIFY(stranger.waitForConnected(2000));
        stranger.write("not json\n");
        QVERIFY(QTest::qWaitFor([&] { return stranger.canReadLine(); }, 5000));
        const auto answer = InstanceReply::fromLine(stranger.readLine());
        QVERIFY(answer && !answer->ok);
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
