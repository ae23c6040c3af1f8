// The diagnostics bundle read back with the system's tar: the files it names, the facts of its summary, and
// no secret of a seeded settings file, keychain or log; a bundle that cannot be written says why.

#include "app/diagnostics_export.h"
#include "app/settings_snapshot.h"
#include "platform/clock.h"
#include "platform/log/log_files.h"
#include "service/last_latencies.h"
#include "support/app_fixture.h"
#include "support/json_text.h"
#include "support/task_outcome.h"
#include "support/test_files.h"
#include "support/test_main.h"

#include <QDirIterator>
#include <QProcess>
#include <QRegularExpression>

using namespace ostrel;
using namespace ostrel::test;
using namespace std::chrono_literals;

namespace {

// Returns an empty array when the file cannot be opened, so a missing member compares unequal to
// any real content.
QByteArray readFile(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The members of `archive` as the system's tar unpacks them into `folder`, relative to it, in order.
QStringList unpack(const QString &archive, const QString &folder) {
    // On failure or after a 20 second timeout, the result is a single line carrying tar's error,
    // so QCOMPARE prints why. The members are sorted so their order does not depend on the order
    // the folder is walked.
    QDir().mkpath(folder);
    QProcess tar;
    tar.start(QStringLiteral("tar"), {"-xzf", archive, "-C", folder});
    if (!tar.waitForFinished(20000) || tar.exitCode() != 0)
        return {"tar failed: " + tar.readAllStandardError()};
    QStringList members;
    for (QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
        members << QDir(folder).relativeFilePath(it.next());
    members.sort();
    return members;
}

} // namespace

class DiagnosticsExportTest : public QObject {
    Q_OBJECT

private slots:
    // A signed-in fixture, an older settings file and several logs are seeded with tokens, a
    // password and an e-mail address. The bundle is then unpacked and every secret is searched for
    // across all of its files.
    void theBundleHoldsEverythingButTheSecrets() {
        AppFixture app(AppFixture::SignedIn);
        QVERIFY(app.isStarted());
        // Fixed answers from the service make the summary lines predictable.
        app.service.answer("/proxy_stats", "1700000000000");
        app.service.answer("/isdnscryptrunning", "false");
        // The settings file of an older build: the tokens still in it, the account with its e-mail address.
        QSettings preferences(app.folder.filePath("older.conf"), QSettings::IniFormat);
        preferences.setValue("AccessToken", "prefs-access-token");
        preferences.setValue("RefreshToken", "prefs-refresh-token");
        preferences.setValue("Account", js("{'uid': 7, 'email': 'jane.doe@example.com', 'type': 'free'}"));
        preferences.setValue("PushToken", "push-device-token");
        preferences.setValue("SOCKS5Port", 1090);
        // The client's log, and the service's, written by another program with secrets in the clear.
        writeFile(logFilePath(LogName::Client),
                  "2024-05-01T10:00:00.000Z warning ostrel.vpn: Cannot connect\n");
        writeFile(logFilePath(LogName::Service), "Authorization: Bearer " +
                                                     AppFixture::storedAccessToken.toUtf8() +
                                                     "\nuser jane.doe@example.com\n");
        writeFile(rotatedLogPath(logFilePath(LogName::Service), 1),
                  js("enable {'password':'proxy-token-123'}\n"));
        // One node has a latency and one has none, which the summary must print as "unreachable".
        saveLastLatencies({QDateTime::fromMSecsSinceEpoch(1714557600000),
                           {{"de-1", "Germany", 34ms}, {"us-2", "United States", std::nullopt}}});

        QTemporaryDir out;
        const QString path = out.filePath(diagnosticsFileName(QDate(2024, 5, 1)));
        QCOMPARE(QFileInfo(path).fileName(), "ostrel-diagnostics-2024-05-01.tar.gz");
        // The export receives settings text that has already been redacted; the settings checks
        // below depend on that step.
        const DiagnosticsOutcome outcome =
            awaitTask(exportDiagnostics(path, settingsWithoutSecrets(preferences)));
        QVERIFY2(outcome.saved, qPrintable(outcome.failure));
        QCOMPARE(outcome.path, path);

        // The folder inside the archive is named from the clock's current date, not from the date
        // given for the file name.
        const QString folder = "ostrel-diagnostics-" + ostrel::clock().now().date().toString(Qt::ISODate);
        const QString unpacked = out.filePath("unpacked");
        // Exactly these five files are expected, including the rotated service log.
        QCOMPARE(unpack(path, unpacked),
                 QStringList({folder + "/logs/client.log", folder + "/logs/service.log",
                              folder + "/logs/service.log.1", folder + "/settings.json",
                              folder + "/summary.txt"}));
        const QString summary = QString::fromUtf8(readFile(unpacked + '/' + folder + "/summary.txt"));
        // Each fact is a regular expression; " +" allows for the column padding between a label
        // and its value.
        for (const char *fact :
             {"Client: +Ostrel 1\\.0\\.0 build 125", "\nQt: +6\\.", "\nConnection: +Connected",
              "/isrunning +true\n", "/proxy_stats +1700000000000\n", "/isdnscryptrunning +false\n",
              "de-1 +Germany +34 ms\n", "us-2 +United States +unreachable\n"})
            QVERIFY2(summary.contains(QRegularExpression(fact)), fact);
        const QByteArray settings = readFile(unpacked + '/' + folder + "/settings.json");
        // The port is written as the string "1090", the way the INI file holds it.
        QVERIFY2(settings.contains("\"SOCKS5Port\": \"1090\""), settings.constData());
        // Only the first letter of the local part is kept; the domain stays visible.
        QVERIFY(settings.contains("\"email\": \"j***@example.com\""));
        QVERIFY(!settings.contains("AccessToken") && !settings.contains("RefreshToken"));
        // The client log holds no secret, so it is expected byte for byte.
        QCOMPARE(readFile(unpacked + '/' + folder + "/logs/client.log"),
                 readFile(logFilePath(LogName::Client)));

        // All unpacked files are joined into one buffer, so a secret is caught whichever file it
        // lands in.
        QByteArray everything;
        for (QDirIterator it(unpacked, QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
            everything += readFile(it.next());
        for (const QByteArray &secret :
             {QByteArray("prefs-access-token"), QByteArray("prefs-refresh-token"),
              QByteArray("push-device-token"), AppFixture::storedAccessToken.toUtf8(),
              QByteArray("proxy-token-123"), QByteArray("jane.doe@example.com")})
            QVERIFY2(!everything.contains(secret), secret.constData());
    }

    // Hand-edited values where a token parameter runs into an escaped quote of the JSON text: the
    // redaction would cut the escape in two.
    void theSettingsCopyStaysJsonWhateverTheValuesHold() {
        QTemporaryDir folder;
        QSettings preferences(folder.filePath("edited.conf"), QSettings::IniFormat);
        preferences.setValue("Note", "see token=note-secret\"quoted");
        preferences.setValue("Account", "{\"uid\": 7, \"hint\": \"AccessToken=account-secret\\\"\"}");
        preferences.setValue("SOCKS5Port", 1090);

        const QByteArray text = settingsWithoutSecrets(preferences);
        // Parsing with exceptions off yields a discarded value instead of throwing, so the
        // is_object check reports the text that failed.
        const auto copy = nlohmann::json::parse(text.toStdString(), nullptr, false);
        QVERIFY2(copy.is_object(), text.constData());
        QCOMPARE(copy.value("SOCKS5Port", ""), "1090");
        QVERIFY2(!text.contains("note-secret") && !text.contains("account-secret"), text.constData());
    }

    // The target folder does not exist. The outcome must report a failure with a reason and leave
    // no file behind.
    void aBundleThatCannotBeWrittenSaysWhy() {
        AppFixture app;
        QVERIFY(app.isStarted());
        QTemporaryDir out;
        const QString path = out.filePath("no-such-folder/bundle.tar.gz");
        // Settings text is passed directly here because this test only looks at how the write
        // fails.
        const DiagnosticsOutcome outcome = awaitTask(exportDiagnostics(path, "{}\n"));
        QVERIFY(!outcome.saved);
        QVERIFY(!outcome.failure.isEmpty());
        QVERIFY(!QFileInfo::exists(path));
    }
};

OSTREL_TEST_MAIN(DiagnosticsExportTest)
#include "tst_diagnostics_export.moc"
