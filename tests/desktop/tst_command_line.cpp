// The command line: what each argument list asks for, and the client's executable run as a script runs
// it: against a running client (here the test, listening on the user's instance socket) and without one.

#include "desktop/command_line.h"
#include "desktop/instance_socket.h"
#include "support/test_main.h"

#include <QProcess>
#include <QTimer>

using namespace ostrel;
using Kind = CommandLine::Kind;
using namespace std::chrono_literals;

// Registers the command kind with the meta-type system so it can be a typed column in the data
// table below and be read back by QTEST.
Q_DECLARE_METATYPE(ostrel::CommandLine::Kind)

namespace {

// One finished run of the client's executable. A default Run, with exit code -1 and empty output,
// is what runClient returns when the process did not start or did not end in time, so any
// comparison with an exit code then fails.
struct Run {
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs the client's executable with `arguments` while the event loop goes on (the test's own client
// answers meanwhile).
Run runClient(const QStringList &arguments) {
    QProcess process;
    process.start(QStringLiteral(OSTREL_EXECUTABLE), arguments);
    // Gives the process ten seconds to start; otherwise the default Run is returned.
    if (!process.waitForStarted(10000)) return {};
    // Waits by spinning the event loop instead of blocking in waitForFinished, so an
    // InstanceServer in this same process can take and answer the child's requests while it runs.
    // The run is given up after sixty seconds.
    if (!QTest::qWaitFor([&] { return process.state() == QProcess::NotRunning; }, 60000)) {
        // A process that is still running is killed and reaped so it does not outlive the test.
        process.kill();
        process.waitForFinished();
        return {};
    }
    // Output is read only once the process has ended; standard output and standard error arrive on
    // separate channels, which is QProcess's default.
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

} // namespace

class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    // Each row gives the arguments after the program name and the kind, region and hidden flag
    // they must produce. Examples: Qt's own options are passed over in any spelling, the region "
    // Hong Kong " is trimmed, an option right after --connect leaves the region empty, -h wins
    // over a command, and --hidden is accepted only when the window is being opened.
    void argumentsGiveTheCommand_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("region");
        QTest::addColumn<bool>("hidden");
        QTest::newRow("nothing: the window") << QStringList() << Kind::OpenWindow << "" << false;
        QTest::newRow("Qt's own options pass")
            << QStringList{"-platform", "offscreen"} << Kind::OpenWindow << "" << false;
        QTest::newRow("hidden in the tray") << QStringList{"--hidden"} << Kind::OpenWindow << "" << true;
        QTest::newRow("status") << QStringList{"--status"} << Kind::Status << "" << false;
        QTest::newRow("connect") << QStringList{"--connect"} << Kind::Connect << "" << false;
        QTest::newRow("connect to a region")
            << QStringList{"--connect", " Hong Kong "} << Kind::Connect << "Hong Kong" << false;
        QTest::newRow("connect, then an option")
            << QStringList{"--connect", "-platform", "offscreen"} << Kind::Connect << "" << false;
        QTest::newRow("disconnect") << QStringList{"--disconnect"} << Kind::Disconnect << "" << false;
        QTest::newRow("help wins") << QStringList{"--status", "-h"} << Kind::Help << "" << false;
        QTest::newRow("version") << QStringList{"--version"} << Kind::Version << "" << false;
        QTest::newRow("two commands")
            << QStringList{"--connect", "--disconnect"} << Kind::Invalid << "" << false;
        QTest::newRow("hidden command")
            << QStringList{"--status", "--hidden"} << Kind::Invalid << "" << false;
        QTest::newRow("Qt's options in every spelling")
            << QStringList{"--style=fusion", "-reverse", "--platform", "offscreen", "--status"}
            << Kind::Status << "" << false;
        QTest::newRow("a mistyped command") << QStringList{"--disconect"} << Kind::Invalid << "" << false;
        QTest::newRow("a command without dashes") << QStringList{"status"} << Kind::Invalid << "" << false;
        QTest::newRow("export diagnostics")
            << QStringList{"--export-diagnostics", "out.tar.gz"} << Kind::ExportDiagnostics << "" << false;
        QTest::newRow("export diagnostics without a file")
            << QStringList{"--export-diagnostics"} << Kind::Invalid << "" << false;
        QTest::newRow("export diagnostics hidden")
            << QStringList{"--hidden", "--export-diagnostics", "x"} << Kind::Invalid << "" << false;
    }
    void argumentsGiveTheCommand() {
        QFETCH(QStringList, arguments);
        // The program name is put in front because parseCommandLine takes the whole argument list,
        // including its first entry.
        const CommandLine line = parseCommandLine(QStringList{"ostrel"} + arguments);
        QTEST(line.kind, "kind");
        QTEST(line.region, "region");
        QTEST(line.hidden, "hidden");
        // An error text is present exactly when the kind is Invalid.
        QCOMPARE(line.error.isEmpty(), line.kind != Kind::Invalid);
    }

    // Nothing listens on the instance socket in this test, so each command must end with
    // ExitNotRunning, explain why on standard error, and print nothing on standard output.
    void withoutRunningClientEveryCommandFailsClearly() {
        for (const QStringList &arguments :
             {QStringList{"--status"}, QStringList{"--connect", "jp"}, QStringList{"--disconnect"}}) {
            const Run run = runClient(arguments);
            QCOMPARE(run.exitCode, int(ExitNotRunning));
            QVERIFY2(run.err.contains("No Ostrel client is running"), qPrintable(run.err));
            QVERIFY(run.out.isEmpty());
        }
    }

    void repliesOfTheRunningClientArePrintedWithTheirStatus() {
        InstanceServer running;
        // Listens on the same socket path the child process will look for, so the test takes the
        // place of a running client.
        QVERIFY(running.listen(instanceSocketPath()));
        QList<InstanceRequest> asked;
        // Each request is recorded. A connect request gets a failure reply that names the region;
        // any other request gets a success whose text contains an escape sequence, a carriage
        // return and U+202E.
        running.setHandler([&asked](InstanceRequest request) -> QCoro::Task<InstanceReply> {
            asked << request;
            if (request.command == u"connect")
                co_return InstanceReply{false,
                                        QStringLiteral("No region is called \"") + request.region + "\"."};
            co_return InstanceReply{true, QStringLiteral("State: Disconnected\nRegion: \x1b[2J\rnone\u202e")};
        });

        // Control characters never reach the terminal.
        Run run = runClient({"--status"});
        QCOMPARE(run.exitCode, int(ExitDone));
        // Traced from the reply: the ESC byte is dropped and leaves "[2J", the carriage return
        // becomes a space, U+202E is dropped, and a line end is added.
        QCOMPARE(run.out, "State: Disconnected\nRegion: [2J none\n");
        run = runClient({"--connect", "Atlantis"});
        QCOMPARE(run.exitCode, int(ExitFailed));
        // A failure reply goes to standard error with a line end, and the exit code is ExitFailed.
        QCOMPARE(run.err, "No region is called \"Atlantis\".\n");
        QCOMPARE(asked.size(), 2);
        QCOMPARE(asked.last().command, "connect");
        QCOMPARE(asked.last().region, "Atlantis");

        // A second start of the window raises the running client's window and ends at once.
        run = runClient({});
        // With no arguments the kind is OpenWindow; because a client is running, it is sent as a
        // "show" request, the third request recorded.
        QCOMPARE(run.exitCode, int(ExitDone));
        QCOMPARE(asked.size(), 3);
        QCOMPARE(asked.last().command, "show");
    }

    // A command given while the client is still starting waits for it, and says so.
    void commandWhileTheClientStartsIsServedWhenItIsReady() {
        InstanceServer running;
        QVERIFY(running.listen(instanceSocketPath()));
        // The server listens at once but gets its handler only one second later, so the child
        // connects while the client cannot answer yet. The timer's context is the server, so the
        // timer is dropped if the server goes first.
        QTimer::singleShot(1s, &running, [&running] {
            running.setHandler([](InstanceRequest) -> QCoro::Task<InstanceReply> {
                co_return InstanceReply{true, QStringLiteral("State: Disconnected")};
            });
        });
        // runClient keeps the event loop running, so the timer fires while the child is waiting.
        const Run run = runClient({"--status"});
        QCOMPARE(run.exitCode, int(ExitDone));
        QCOMPARE(run.out, "State: Disconnected\n");
        QVERIFY2(run.err.contains("starting"), qPrintable(run.err));
    }

    // No server is set up here: help and usage errors must be handled without a running client.
    void helpAndWrongUsageNeedNoClient() {
        Run run = runClient({"--help"});
        QCOMPARE(run.exitCode, int(ExitDone));
        for (const char *command :
             {"--status", "--connect [REGION]", "--disconnect", "--hidden", "--export-diagnostics FILE"})
            QVERIFY2(run.out.contains(command), command);
        run = runClient({"--connect", "--status"});
        QCOMPARE(run.exitCode, int(ExitUsage));
        QVERIFY(run.err.contains("one command at a time"));
        run = runClient({"--disconect"});
        QCOMPARE(run.exitCode, int(ExitUsage));
        QVERIFY2(run.err.contains("Unknown option: --disconect"), qPrintable(run.err));
    }

    // The export needs no running client: it prints where it saved the bundle, or why it could not.
    void diagnosticsAreExportedWithoutAClient() {
        // The child inherits this environment variable, because QProcess starts it with the
        // parent's environment by default.
        qputenv("OSTREL_SERVICE_URL", "http://127.0.0.1:9");
        QTemporaryDir folder;
        Run run = runClient({"--export-diagnostics", folder.path()});
        QCOMPARE(run.exitCode, int(ExitDone));
        // Given a folder, the bundle is named after the current day inside it, as in
        // <folder>/ostrel-diagnostics-YYYY-MM-DD.tar.gz, and that path alone is printed.
        const QString expected =
            folder.path() + "/ostrel-diagnostics-" + QDate::currentDate().toString(Qt::ISODate) + ".tar.gz";
        QCOMPARE(run.out, expected + '\n');
        QVERIFY(QFileInfo(expected).size() > 0);

        // The parent folder "missing" does not exist, so the save fails, and the message on
        // standard error names the path.
        run = runClient({"--export-diagnostics", folder.filePath("missing/bundle.tar.gz")});
        QCOMPARE(run.exitCode, int(ExitFailed));
        QVERIFY2(
            run.err.contains("Cannot save the diagnostics to " + folder.filePath("missing/bundle.tar.gz")),
            qPrintable(run.err));
        QVERIFY(run.out.isEmpty());

        run = runClient({"--export-diagnostics"});
        QCOMPARE(run.exitCode, int(ExitUsage));
        QVERIFY(run.err.contains("--export-diagnostics needs the file to write"));
    }
};

OSTREL_TEST_MAIN(CommandLineTest)
#include "tst_command_line.moc"
