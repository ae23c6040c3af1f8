// Launch at login: the autostart entry written and removed, read back from the file as it is (also when
// the desktop's own tool turned it off), and the settings switch that shows and changes it.

#include "app/app.h"
#include "app/navigator.h"
#include "desktop/autostart.h"
#include "screens/settings/settings_screen.h"
#include "support/app_fixture.h"
#include "support/test_main.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <sys/stat.h>

using namespace ostrel;
using namespace ostrel::test;
using Row = SettingsScreenState::SettingsRow;

namespace {

QString readAll(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

void writeAll(const QString &path, const QByteArray &text) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

std::optional<SettingsScreenState::SettingsRowView> rowOf(const SettingsScreenState &state, Row row) {
    for (const auto &view : state.rowViews())
        if (view.row == row) return view;
    return std::nullopt;
}

} // namespace

class AutostartTest : public QObject {
    Q_OBJECT

private slots:
    void entryIsWrittenReadBackAndRemoved() {
        QTemporaryDir folder;
        const Autostart autostart(folder.filePath("autostart"), QStringLiteral("/opt/ostrel/bin/ostrel"));
        QVERIFY(!autostart.isEnabled());
        QVERIFY(autostart.setEnabled(false)); // nothing to remove

        QVERIFY(autostart.setEnabled(true)); // the folder is made on the way
        QVERIFY(autostart.isEnabled());
        const QString entry = readAll(autostart.entryPath());
        QVERIFY(entry.startsWith("[Desktop Entry]\n"));
        QVERIFY2(entry.contains("\nExec=\"/opt/ostrel/bin/ostrel\" --hidden\n"), qPrintable(entry));
        QVERIFY(entry.contains("\nType=Application\n"));

        QVERIFY(autostart.setEnabled(false));
        QVERIFY(!QFile::exists(autostart.entryPath()));
        QVERIFY(!autostart.isEnabled());
    }

    void entryTurnedOffElsewhereReadsOff() {
        QTemporaryDir folder;
        const Autostart autostart(folder.path(), QStringLiteral("/usr/bin/ostrel"));
        QVERIFY(autostart.setEnabled(true));
        writeAll(autostart.entryPath(), readAll(autostart.entryPath()).toUtf8() + "Hidden=true\n");
        QVERIFY(!autostart.isEnabled());
        // Turning it on again writes a fresh entry.
        QVERIFY(autostart.setEnabled(true));
        QVERIFY(autostart.isEnabled());
    }

    void programPathIsQuotedForTheExecLine_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("exec");
        QTest::newRow("spaces") << "/home/a b/ostrel"
                                << "Exec=\"/home/a b/ostrel\" --hidden";
        QTest::newRow("quote and dollar") << "/x/\"$y/ostrel"
                                          << "Exec=\"/x/\\\\\"\\\\$y/ostrel\" --hidden";
        QTest::newRow("backslash") << "/x\\y/ostrel"
                                   << "Exec=\"/x\\\\\\\\y/ostrel\" --hidden";
        QTest::newRow("percent") << "/x%u/ostrel"
                                 << "Exec=\"/x%%u/ostrel\" --hidden";
        // A raw line end would start a line of its own ("Exec=..." or "Hidden=true").
        QTest::newRow("line end and tab") << "/x\nHidden=true\t/ostrel"
                                          << "Exec=\"/x\\nHidden=true\\t/ostrel\" --hidden";
    }
    void programPathIsQuotedForTheExecLine() {
        QFETCH(QString, program);
        QFETCH(QString, exec);
        const Autostart autostart(QStringLiteral("/nowhere"), program);
        QVERIFY2(autostart.entryText().split('\n').contains(exec), qPrintable(autostart.entryText()));
    }

    // Something planted where the entry goes: a link is replaced, not written through (its target stays
    // as it was), and a pipe is neither waited on when reading nor written into.
    void plantedLinkOrPipeIsReplaced() {
        QTemporaryDir folder;
        const Autostart autostart(folder.filePath("autostart"), QStringLiteral("/usr/bin/ostrel"));
        QVERIFY(QDir().mkpath(folder.filePath("autostart")));
        const QString target = folder.filePath("precious");
        writeAll(target, "keep me");
        QVERIFY(QFile::link(target, autostart.entryPath()));
        QVERIFY(!autostart.isEnabled()); // not followed
        QVERIFY(autostart.setEnabled(true));
        QCOMPARE(readAll(target), "keep me");
        QVERIFY(!QFileInfo(autostart.entryPath()).isSymLink());
        QVERIFY(autostart.isEnabled());

        QVERIFY(QFile::remove(autostart.entryPath()));
        QCOMPARE(::mkfifo(QFile::encodeName(autostart.entryPath()).constData(), 0600), 0);
        QVERIFY(!autostart.isEnabled()); // returns at once: nobody writes into the pipe
        QVERIFY(autostart.setEnabled(true));
        QVERIFY(QFileInfo(autostart.entryPath()).isFile());
        QVERIFY(autostart.isEnabled());
    }

    void unwritableFolderFailsAndReadsOff() {
        QTemporaryDir folder;
        writeAll(folder.filePath("autostart"), "a file where the folder should be");
        const Autostart autostart(folder.filePath("autostart"), QStringLiteral("/usr/bin/ostrel"));
        QVERIFY(!autostart.setEnabled(true));
        QVERIFY(!autostart.isEnabled());
    }

    void settingsSwitchShowsAndChangesTheFile() {
        AppFixture app;
        QVERIFY(app.isStarted());
        app.signIn(AppFixture::account());
        auto state = app.showScreen<SettingsScreenState>("/settings");
        const Autostart autostart; // the user's own folder (this test's)
        QVERIFY(autostart.entryPath().startsWith(
            QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)));
        QCOMPARE(rowOf(*state, Row::LaunchAtLogin)->checked, false);

        state->switchToggled(int(Row::LaunchAtLogin), true);
        QVERIFY(autostart.isEnabled());
        QCOMPARE(rowOf(*state, Row::LaunchAtLogin)->checked, true);

        // Removed behind the client's back: the next look shows it off.
        QVERIFY(QFile::remove(autostart.entryPath()));
        SettingsScreenState reopened;
        reopened.attachRoute(navigator().currentRoute());
        QCOMPARE(rowOf(reopened, Row::LaunchAtLogin)->checked, false);
    }

    void notificationsSwitchChangesTheSetting() {
        AppFixture app;
        QVERIFY(app.isStarted());
        app.signIn(AppFixture::account());
        auto state = app.showScreen<SettingsScreenState>("/settings");
        QCOMPARE(rowOf(*state, Row::Notifications)->checked, true);
        state->switchToggled(int(Row::Notifications), false);
        QVERIFY(!App().appSettings->isShowNotifications());
        QCOMPARE(rowOf(*state, Row::Notifications)->checked, false);
    }
};

OSTREL_TEST_MAIN(AutostartTest)
#include "tst_autostart.moc"
