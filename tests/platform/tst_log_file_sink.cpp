// The log files: rotation at the size limit, the redaction rule as lines pass the sink (each secret kind in
// an address, in JSON and in a header line, to the file and to standard error alike), and the sink's lines.

#include "platform/log/log_file_sink.h"
#include "platform/log/log_files.h"
#include "platform/log/rotating_log_file.h"
#include "support/json_text.h"
#include "support/log_capture.h"
#include "support/test_main.h"

#include <QLoggingCategory>
#include <QTemporaryDir>
#include <thread>

using namespace ostrel;
using ostrel::test::js;

namespace {

Q_LOGGING_CATEGORY(lcTest, "ostrel.test")

QByteArray readAll(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray line(char letter, int length) {
    return QByteArray(length - 1, letter) + '\n';
}

// A sink whose lines all carry the same time, in a folder of the test's own.
struct SinkUnderTest {
    QTemporaryDir folder;
    QString path = folder.filePath("logs/client.log");
    LogFileSink sink{path,
                     LogFileSink::Options{.now = [] { return QDateTime::fromMSecsSinceEpoch(0, Qt::UTC); }}};

    QList<QByteArray> lines() {
        sink.flush();
        QList<QByteArray> lines = readAll(path).split('\n');
        lines.removeLast(); // after the last line feed
        return lines;
    }
};

} // namespace

class TestLogFileSink : public QObject {
    Q_OBJECT

private slots:
    void rotatesBeforeTheLineThatWouldCrossTheLimit() {
        QTemporaryDir folder;
        const QString path = folder.filePath("client.log");
        RotatingLogFile file(path, {.maxBytes = 100, .keptFiles = 2});
        for (char letter : {'a', 'b', 'c'})
            QVERIFY(file.append(line(letter, 30)));
        QVERIFY(file.append(line('d', 30))); // 120 bytes would pass the limit
        file.flush();
        QCOMPARE(readAll(rotatedLogPath(path, 1)), line('a', 30) + line('b', 30) + line('c', 30));
        QCOMPARE(readAll(path), line('d', 30));

        // Two rotations later the oldest file is gone and no other line is lost.
        for (char letter : {'e', 'f', 'g', 'h', 'i', 'j'})
            QVERIFY(file.append(line(letter, 30)));
        file.flush();
        QCOMPARE(readAll(path), line('j', 30));
        QCOMPARE(readAll(rotatedLogPath(path, 1)), line('g', 30) + line('h', 30) + line('i', 30));
        QCOMPARE(readAll(rotatedLogPath(path, 2)), line('d', 30) + line('e', 30) + line('f', 30));
        QVERIFY(!QFile::exists(rotatedLogPath(path, 3)));
    }

    void aLineLongerThanTheLimitGetsAFileOfItsOwn() {
        QTemporaryDir folder;
        const QString path = folder.filePath("client.log");
        RotatingLogFile file(path, {.maxBytes = 50, .keptFiles = 3});
        QVERIFY(file.append(line('a', 10)));
        QVERIFY(file.append(line('b', 80)));
        QVERIFY(file.append(line('c', 10)));
        file.flush();
        QCOMPARE(readAll(rotatedLogPath(path, 2)), line('a', 10));
        QCOMPARE(readAll(rotatedLogPath(path, 1)), line('b', 80));
        QCOMPARE(readAll(path), line('c', 10));
    }

    void theStateFolderFollowsXdgStateHome() {
        const QByteArray saved = qgetenv("XDG_STATE_HOME");
        qputenv("XDG_STATE_HOME", "/tmp/state-of-test");
        QCOMPARE(logFilePath(LogName::Service), "/tmp/state-of-test/ostrel/service.log");
        qputenv("XDG_STATE_HOME", "relative/is/ignored");
        QCOMPARE(logFilePath(LogName::Client), QDir::homePath() + "/.local/state/ostrel/client.log");
        qputenv("XDG_STATE_HOME", saved);
    }

    void secretsNeverReachTheFileNorStandardError_data() {
        QTest::addColumn<QByteArray>("message");
        QTest::addColumn<QByteArray>("written");
        // Token
        QTest::newRow("token in an address")
            << QByteArray("GET https://api.example/nodes?access_token=abc123&page=2")
            << QByteArray("GET https://api.example/nodes?access_token=<redacted>&page=2");
        QTest::newRow("tokens in JSON") << js("{'accessToken':'abc123', 'refreshToken' : 'def\\'456'}")
                                        << js("{'accessToken':'<redacted>', 'refreshToken' : '<redacted>'}");
        QTest::newRow("token in a header line")
            << QByteArray("Request headers:\nAuthorization: Bearer abc123\nAccept: */*")
            << QByteArray("Request headers:\nAuthorization: <redacted>\nAccept: */*");
        QTest::newRow("bearer token quoted") << QByteArray("(\"Authorization\", \"Bearer abc123\")")
                                             << QByteArray("(\"Authorization\", \"Bearer <redacted>\")");
        // Password
        QTest::newRow("password in an address") << QByteArray("https://bob:hunter2@example.com/x")
                                                << QByteArray("https://bob:<redacted>@example.com/x");
        QTest::newRow("password in a form")
            << QByteArray("username=bob&password=hunter2") << QByteArray("username=bob&password=<redacted>");
        QTest::newRow("password in JSON") << js("{'username':'bob','newPassword':'hunter2'}")
                                          << js("{'username':'bob','newPassword':'<redacted>'}");
        QTest::newRow("password in a header line")
            << QByteArray("Proxy-Authorization: Basic Ym9iOmh1bnRlcjI=")
            << QByteArray("Proxy-Authorization: <redacted>");
        // Proxy token
        QTest::newRow("proxy token in an address")
            << QByteArray("wss://node.example/ws?proxyToken=pt-123 failed")
            << QByteArray("wss://node.example/ws?proxyToken=<redacted> failed");
        QTest::newRow("proxy token in JSON")
            << js("{'proxy':'wss://h:443/ws','username':'pro:7','password':'pt-123','useSmartRouting':true}")
            << js("{'proxy':'wss://h:443/"
                  "ws','username':'pro:7','password':'<redacted>','useSmartRouting':true}");
        QTest::newRow("proxy token in quoted JSON") << js("body: '{\\'proxyToken\\':\\'pt-123\\'}'")
                                                    << js("body: '{\\'proxyToken\\':\\'<redacted>\\'}'");
        QTest::newRow("proxy token in a header line")
            << QByteArray("  X-Proxy-Token: pt-123") << QByteArray("  X-Proxy-Token: <redacted>");
        // E-mail code
        QTest::newRow("e-mail code in an address")
            << QByteArray("/verify?code=123456&lang=en") << QByteArray("/verify?code=<redacted>&lang=en");
        QTest::newRow("e-mail code in JSON") << js("{'email_code':'123456', 'code': 654321}")
                                             << js("{'email_code':'<redacted>', 'code': '<redacted>'}");
        QTest::newRow("e-mail code in a header line")
            << QByteArray("X-Verification-Code: 123456") << QByteArray("X-Verification-Code: <redacted>");
        QTest::newRow("error codes stay") << js("{'success':false,'code':'InvalidCode','countryCode':'US'}")
                                          << js("{'success':false,'code':'InvalidCode','countryCode':'US'}");
        // E-mail address
        QTest::newRow("e-mail address in an address") << QByteArray("/account?email=jane.doe%40example.com")
                                                      << QByteArray("/account?email=j***%40example.com");
        QTest::newRow("e-mail address in JSON")
            << js("{'email':'jane.doe@mail.example.co.uk'}") << js("{'email':'j***@mail.example.co.uk'}");
        QTest::newRow("e-mail address in a header line")
            << QByteArray("From: Jane <jane.doe@example.com>") << QByteArray("From: Jane <j***@example.com>");
        // What is no secret stays as it was.
        QTest::newRow("plain failure") << QByteArray("Error calling api method 1 /login: Bad password")
                                       << QByteArray("Error calling api method 1 /login: Bad password");
    }

    void secretsNeverReachTheFileNorStandardError() {
        QFETCH(QByteArray, message);
        QFETCH(QByteArray, written);
        test::LogCapture standardError; // the sink hands its cleaned message on to the handler before it
        SinkUnderTest file;
        qCWarning(lcTest).noquote() << QString::fromUtf8(message);
        QCOMPARE(standardError.messages("ostrel.test"), QStringList{QString::fromUtf8(written)});
        QByteArray expected = "1970-01-01T00:00:00.000Z warning ostrel.test: " + written;
        expected.replace("\n", "\n    ");
        QCOMPARE(file.lines().join('\n'), expected);
    }

    void linesFromEveryThreadReachTheFile() {
        SinkUnderTest file;
        std::vector<std::thread> threads;
        for (int t = 0; t < 4; ++t)
            threads.emplace_back([t] {
                for (int i = 0; i < 250; ++i)
                    qCInfo(lcTest, "thread %d line %d", t, i);
            });
        for (std::thread &thread : threads)
            thread.join();
        const QList<QByteArray> lines = file.lines();
        QCOMPARE(lines.size(), 1000);
        QVERIFY(lines.first().startsWith("1970-01-01T00:00:00.000Z info ostrel.test: thread "));
    }

    void theLineCarriesTheLocalTimeWithItsOffset() {
        const QDateTime time(QDate(2024, 5, 1), QTime(12, 34, 56, 789), QTimeZone(7200));
        QCOMPARE(LogFileSink::formatLine(time, QtCriticalMsg, "ostrel.vpn", "down"),
                 "2024-05-01T12:34:56.789+02:00 critical ostrel.vpn: down\n");
    }

    void anUnwritableFolderLeavesStandardErrorWorking() {
        QTemporaryDir folder;
        QFile blocker(folder.filePath("not-a-folder"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        test::LogCapture standardError;
        {
            LogFileSink sink(folder.filePath("not-a-folder/client.log"));
            qCWarning(lcTest) << "still heard";
            sink.flush();
        }
        QCOMPARE(standardError.messages("ostrel.test"), QStringList{"still heard"});
    }
};

OSTREL_TEST_MAIN(TestLogFileSink)
#include "tst_log_file_sink.moc"
