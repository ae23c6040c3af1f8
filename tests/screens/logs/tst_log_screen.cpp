// The log screen: a large log opens at once with its newest line last, appended lines follow on the next
// read and a rotated file is read anew, the filter, the selection and its copy, and the diagnostics export
// through the desktop's file dialog (chosen, cancelled, or no dialog at all).

#include "app/navigator.h"
#include "platform/log/log_files.h"
#include "screens/logs/log_screen.h"
#include "support/app_fixture.h"
#include "support/fake_file_chooser.h"
#include "support/fake_tray_host.h"
#include "support/task_outcome.h"
#include "support/test_main.h"
#include "support/ui_harness.h"

#include <QClipboard>
#include <QElapsedTimer>

using namespace ostrel;
using namespace ostrel::test;
using namespace std::chrono_literals;

namespace {

QByteArray logLine(int number, const char *level = "info") {
    return "2024-05-01T10:00:" + QByteArray::number(number % 60).rightJustified(2, '0') + ".000Z " + level +
           " ostrel.vpn: line " + QByteArray::number(number) + '\n';
}

void append(const QString &path, const QByteArray &bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // A missing or short write ends the whole test run through qFatal, not just this one test.
    if (!file.open(QIODevice::Append) || file.write(bytes) != bytes.size()) qFatal("cannot write the log");
}

QStringList shownTexts(const LogScreenState &screen) {
    QStringList texts;
    for (int row = 0; row < screen.lineModel().rowCount(); ++row)
        texts << screen.lineModel().value(row, "text").toString();
    return texts;
}

} // namespace

class LogScreenTest : public QObject {
    Q_OBJECT

    PrivateBus m_bus;

private slots:
    void initTestCase() {
        QVERIFY(m_bus.isRunning());
        // The client's session bus, where the desktop's file dialog is looked for.
        qputenv("DBUS_SESSION_BUS_ADDRESS", m_bus.address().toUtf8());
    }

    void cleanup() {
        QFile::remove(logFilePath(LogName::Client));
        QFile::remove(logFilePath(LogName::Service));
    }

    void aLargeLogOpensAtOnceWithItsNewestLineLast() {
        QByteArray bytes;
        // The log grows to just over 5 MiB, and every tenth line is a warning.
        for (int number = 0; bytes.size() < 5 * 1024 * 1024; ++number)
            bytes += logLine(number, number % 10 == 0 ? "warning" : "info");
        append(logFilePath(LogName::Client), bytes);
        // Each line ends in exactly one '\n', so counting them gives the expected row count.
        const int lines = int(bytes.count('\n'));

        LogLinesModel model;
        QElapsedTimer opening;
        opening.start();
        model.open(logFilePath(LogName::Client));
        // Generous for a loaded machine; reading every line as text would take several times as long.
        QVERIFY2(opening.elapsed() < 1500, qPrintable(QString::number(opening.elapsed())));
        QCOMPARE(model.rowCount(), lines);
        const QString last = QString::fromUtf8(logLine(lines - 1)).trimmed();
        QCOMPARE(model.value(lines - 1, "text").toString(), last);
        QCOMPARE(model.value(10, "time").toString(), "10:00:10");
        QCOMPARE(model.value(10, "level").toString(), "warning");
        QCOMPARE(model.value(10, "message").toString(), "ostrel.vpn: line 10");
    }

    void theScreenFollowsTheLogWhileOpen() {
        AppFixture app;
        QVERIFY(app.isStarted());
        const QString path = logFilePath(LogName::Client);
        append(path, logLine(1) + logLine(2) + logLine(3));
        auto screen = app.showScreen<LogScreenState>("/logs");
        QCOMPARE(shownTexts(*screen).size(), 3);
        QCOMPARE(shownTexts(*screen).last(), QString::fromUtf8(logLine(3)).trimmed());

        // A line still being written waits for its end.
        QSignalSpy appended(screen.get(), &LogScreenState::linesAppended);
        // This half line has no newline yet, so advancing the clock must not show it.
        append(path, "2024-05-01T10:00:04.000Z info ostrel.vpn: li");
        app.advance(1s);
        QCOMPARE(shownTexts(*screen).size(), 3);
        append(path, "ne 4\n");
        app.advance(1s);
        QCOMPARE(shownTexts(*screen).last(), QString::fromUtf8(logLine(4)).trimmed());
        // The completed line arrives as one linesAppended signal, not two.
        QCOMPARE(appended.size(), 1);

        // Rotated: the new file is read from its start.
        QVERIFY(QFile::rename(path, rotatedLogPath(path, 1)));
        append(path, logLine(5));
        app.advance(1s);
        QCOMPARE(shownTexts(*screen), QStringList{QString::fromUtf8(logLine(5)).trimmed()});

        append(logFilePath(LogName::Service), "service started\n");
        screen->showLog(LogScreenState::Service);
        QCOMPARE(shownTexts(*screen), QStringList{"service started"});
        // A line without a timestamp or level is kept whole as its message.
        QCOMPARE(screen->lineModel().value(0, "message").toString(), "service started");

        // Gone with its page: nothing is read any more.
        navigator().replaceAll("/");
        app.advance(2s);
    }

    void filterSelectionAndCopy() {
        AppFixture app;
        QVERIFY(app.isStarted());
        auto screen = app.showScreen<LogScreenState>("/logs");
        // Before the log file exists the screen shows the empty text.
        QCOMPARE(screen->emptyText(), "No log lines yet.");
        append(logFilePath(LogName::Client), logLine(1) + logLine(2, "warning") + "continued\n" + logLine(3));
        app.advance(1s);
        QCOMPARE(screen->emptyText(), QString());

        screen->setFilterText("WARNING");
        // The filter ignores case and matches the level too. The untimed "continued" line does not
        // contain "warning", so it is left out.
        QCOMPARE(shownTexts(*screen), QStringList{QString::fromUtf8(logLine(2, "warning")).trimmed()});
        screen->setFilterText("nowhere");
        QCOMPARE(screen->emptyText(), "No line matches the filter.");
        screen->setFilterText(QString());

        // Click, then Shift-click: the run between them; the arrows start at the newest line.
        screen->rowClicked(3, false);
        screen->rowClicked(1, true);
        QCOMPARE(screen->currentRow(), 1);
        QVERIFY(!screen->lineModel().value(0, "selected").toBool());
        QVERIFY(screen->lineModel().value(2, "selected").toBool());
        screen->copySelection();
        QCOMPARE(QGuiApplication::clipboard()->text(), shownTexts(*screen).mid(1, 3).join('\n'));
        QVERIFY(screen->isCopiedNoticeShown());
        // The copied notice goes away once five seconds pass on the fixture's clock.
        app.advance(5s);
        QVERIFY(!screen->isCopiedNoticeShown());

        screen->setFilterText("line"); // a new filter starts a new selection
        QVERIFY(!screen->hasSelection());
        // The filter "line" leaves three rows. With no current row, -1 lands on row 2, the newest;
        // a Shift move of -10 then stops at row 0, which selects every row.
        screen->moveCurrent(-1, false);
        QCOMPARE(screen->currentRow(), 2);
        screen->moveCurrent(-10, true);
        QCOMPARE(screen->lineModel().selectedText(), shownTexts(*screen).join('\n'));
    }

    // Tab reaches the tabs, the filter, the list and the export; in the list the keys select and copy.
    void theKeyboardReachesAndWorksEveryPart() {
        AppFixture app;
        QVERIFY(app.isStarted());
        // Thirty lines make the list long enough for the key tests below.
        for (int number = 1; number <= 30; ++number)
            append(logFilePath(LogName::Client), logLine(number));
        UiHarness ui;
        QVERIFY(ui.start());
        navigator().replaceAll("/logs");
        QVERIFY(ui.waitForRoute("/logs") && ui.waitForItem("logLines"));
        QQuickItem *lines = ui.find("logLines");
        QTRY_COMPARE(lines->property("count").toInt(), 30);

        QStringList reached;
        // Six presses are checked only for the five items they must reach, in any order.
        for (int press = 0; press < 6; ++press) {
            QTest::keyClick(ui.window(), Qt::Key_Tab);
            const QQuickItem *focused = ui.window()->activeFocusItem();
            reached << (focused ? focused->objectName() : QString());
        }
        QVERIFY2(reached.contains("logTabClient") && reached.contains("logTabService") &&
                     reached.contains("logFilterFieldInput") && reached.contains("logLines") &&
                     reached.contains("logExportButton"),
                 qPrintable(reached.join(", ")));

        lines->forceActiveFocus();
        // Up starts at the newest line, 30, and Shift+Up extends the selection to 29; Ctrl+C
        // copies them oldest first.
        QTest::keyClick(ui.window(), Qt::Key_Up);
        QTest::keyClick(ui.window(), Qt::Key_Up, Qt::ShiftModifier);
        QTest::keyClick(ui.window(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QString::fromUtf8(logLine(29) + logLine(30)).trimmed());
        QTest::keyClick(ui.window(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(ui.window(), Qt::Key_C, Qt::ControlModifier);
        // Ctrl+A selects all 30 lines, so the copy holds 29 line breaks.
        QCOMPARE(QGuiApplication::clipboard()->text().count('\n'), 29);
        QTest::keyClick(ui.window(), Qt::Key_Home);
        QVERIFY(ui.find("logCopyButton")->property("hasAction").toBool());
        QVERIFY(ui.click("logTabService"));
        // The service log was removed in cleanup, so its tab shows the empty text.
        QVERIFY(ui.waitUntil([&] { return ui.find("logEmptyText")->isVisible(); }));
        QCOMPARE(ui.text("logEmptyText"), "No log lines yet.");
    }

    void exportGoesWhereTheDesktopsDialogSays() {
        AppFixture app;
        QVERIFY(app.isStarted());
        append(logFilePath(LogName::Client), logLine(1));
        auto screen = app.showScreen<LogScreenState>("/logs");
        QTemporaryDir out;
        const QString chosen = out.filePath("for-support.tar.gz");
        // The suggested name carries the date from the app's clock, in ISO form.
        const QString name =
            "ostrel-diagnostics-" + ostrel::clock().now().date().toString(Qt::ISODate) + ".tar.gz";
        {
            FakeFileChooser chooser(m_bus.address());
            // After a cancel, no dialog is shown and the export ends.
            chooser.answerWith(FakeFileChooser::Cancel);
            awaitTask(screen->saveDiagnostics());
            QVERIFY(app.dialogs.shown().isEmpty());
            QVERIFY(!screen->isExporting());

            chooser.answerWith(FakeFileChooser::Choose, chosen);
            auto saving = startTask(screen->saveDiagnostics());
            QVERIFY(app.dialogs.waitForShown(1, 10000));
            QCOMPARE(app.dialogs.top().text,
                     "The diagnostics were saved to " + chosen + ". Send this file to the support desk.");
            QVERIFY(QFileInfo(chosen).size() > 0);
            // The chooser has been asked twice, once for the cancelled export and once for this
            // one.
            QCOMPARE(chooser.requests().size(), 2);
            QCOMPARE(chooser.requests().first().title, "Save diagnostics");
            QCOMPARE(chooser.requests().first().suggestedName, name);
            app.dialogs.press(0);
            QVERIFY(waitUntilFinished(saving));
        }
        // No portal on the bus: the downloads folder (here the home folder), under a name not yet taken.
        for (const QString &expected :
             {QDir::homePath() + '/' + name,
              QDir::homePath() + '/' + QString(name).replace(".tar.gz", "-2.tar.gz")}) {
            const int shownBefore = int(app.dialogs.shown().size());
            auto saving = startTask(screen->saveDiagnostics());
            QVERIFY(app.dialogs.waitForShown(shownBefore + 1, 10000));
            QVERIFY2(app.dialogs.top().text.contains(expected), qPrintable(app.dialogs.top().text));
            QVERIFY(QFileInfo::exists(expected));
            app.dialogs.press(0);
            QVERIFY(waitUntilFinished(saving));
        }
    }
};

OSTREL_TEST_MAIN(LogScreenTest)
#include "tst_log_screen.moc"
