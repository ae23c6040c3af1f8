/*
 * Drives the log screen on top of a LogLinesModel. It opens the client log after the first frame,
 * then polls it with follow in a loop that sleeps between reads, and forwards the model's
 * selection and count signals as its own. Filter, selection and copy pass through to the model.
 * The export asks for a file name, falls back to a free name in the downloads folder, writes the
 * diagnostics with the settings from settingsWithoutSecrets, and reports the outcome in a dialog;
 * m_exporting keeps a second export from starting.
 */
#include "screens/logs/log_screen.h"

#include "app/app.h"
#include "app/diagnostics_export.h"
#include "app/settings_snapshot.h"
#include "desktop/save_file_dialog.h"
#include "i18n/placeholders.h"
#include "platform/clock.h"
#include "platform/log/log_files.h"
#include "platform/logging.h"
#include "platform/timings.h"
#include "ui/dialogs.h"
#include "utils/detached_task.h"

#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QStandardPaths>
#include <algorithm>

namespace ostrel {

namespace {

const QString archiveSuffix = QStringLiteral(".tar.gz");

// Where the bundle goes when the desktop shows no file dialog: the downloads folder (else the home folder),
// under a name no file has yet.
QString unusedPathInDownloads(const QString &fileName) {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) folder = QDir::homePath();
    // The stem is the name without the archive suffix, so copies are numbered before it:
    // report.tar.gz becomes report-2.tar.gz, then report-3.tar.gz.
    const QString stem = fileName.chopped(archiveSuffix.size());
    QString path = folder + u'/' + fileName;
    for (int copy = 2; QFileInfo::exists(path); ++copy)
        path = folder + u'/' + stem + u'-' + QString::number(copy) + archiveSuffix;
    return path;
}

// What the user is told once the export ended; the log keeps where it went, or why it did not.
QString exportMessage(const DiagnosticsOutcome &outcome) {
    if (outcome.saved) {
        qCInfo(lcUi).noquote() << "Diagnostics saved to" << outcome.path;
        return fillPlaceholders(BaseState::loc("LogScreenExportSavedTemplate"), {outcome.path});
    }
    qCWarning(lcUi).noquote() << "Cannot save the diagnostics to" << outcome.path << ":" << outcome.failure;
    return fillPlaceholders(BaseState::loc("LogScreenExportFailedTemplate"), {outcome.failure});
}

} // namespace

LogScreenState::LogScreenState(QObject *parent) : BaseState(parent) {
    connect(&m_lines, &LogLinesModel::selectionChanged, this, &LogScreenState::selectionChanged);
    // A change of row count can switch the empty text between no lines, no match and nothing, so
    // it is read again.
    connect(&m_lines, &LogLinesModel::countChanged, this, &LogScreenState::emptyTextChanged);
}

void LogScreenState::afterFirstFrame() {
    m_lines.open(logFilePath(LogName::Client));
    runDetached(followLog(), lcUi());
}

QCoro::Task<> LogScreenState::followLog() {
    for (;;) {
        co_await whileShown(clock().sleep(timings().logFollowPeriod));
        const int rowsBefore = m_lines.rowCount();
        // linesAppended fires only when rows grew; a reopen after rotation also returns true but
        // may leave fewer rows, and then nothing fires.
        if (m_lines.follow() && m_lines.rowCount() > rowsBefore) emit linesAppended();
    }
}

void LogScreenState::showLog(int log) {
    if (log != Client && log != Service) return;
    m_log = static_cast<Log>(log);
    m_lines.open(logFilePath(m_log == Client ? LogName::Client : LogName::Service));
    emit logChanged();
    emit emptyTextChanged();
}

void LogScreenState::setFilterText(const QString &text) {
    if (text == m_lines.filter()) return;
    m_lines.setFilter(text);
    emit filterTextChanged();
    emit emptyTextChanged();
}

QString LogScreenState::emptyText() const {
    if (m_lines.rowCount() > 0) return {};
    // lineCount counts the lines read whatever the filter, so zero rows with lines read means the
    // filter hides them all.
    return loc(m_lines.lineCount() > 0 ? "LogScreenNoMatchText" : "LogScreenNoLinesText");
}

void LogScreenState::rowClicked(int row, bool extend) {
    m_lines.select(row, extend);
}

void LogScreenState::moveCurrent(int delta, bool extend) {
    if (m_lines.rowCount() == 0) return;
    // Without a current row the first move starts at the newest line, where the list opens.
    const int from = m_lines.hasSelection() ? m_lines.currentRow() : m_lines.rowCount();
    m_lines.select(std::clamp(from + delta, 0, m_lines.rowCount() - 1), extend);
}

void LogScreenState::selectAll() {
    m_lines.selectAll();
}

void LogScreenState::copySelection() {
    // Nothing is copied and no notice shown without a selection or when there is no clipboard.
    if (!m_lines.hasSelection() || !QGuiApplication::clipboard()) return;
    QGuiApplication::clipboard()->setText(m_lines.selectedText());
    runDetached(showCopiedNotice(), lcUi());
}

QCoro::Task<> LogScreenState::showCopiedNotice() {
    m_copiedNoticeShown = true;
    emit copiedNoticeShownChanged();
    co_await whileShown(clock().sleep(timings().shareNoticeDuration));
    m_copiedNoticeShown = false;
    emit copiedNoticeShownChanged();
}

void LogScreenState::exportDiagnostics() {
    if (m_exporting) return;
    runDetached(saveDiagnostics(), lcUi());
}

QCoro::Task<> LogScreenState::saveDiagnostics() {
    setExporting(true);
    // Texts are made before each wait: gcc 12 miscompiles a literal's temporary inside an awaited call.
    const QString fileName = diagnosticsFileName(clock().now().date());
    const QString title = loc("LogScreenExportDialogTitle");
    const SaveFileChoice choice = co_await whileShown(chooseSaveFile(title, fileName));
    // A cancel clears the exporting flag and ends without a dialog.
    if (choice.outcome == SaveFileChoice::Cancelled) {
        setExporting(false);
        co_return;
    }
    // Any outcome other than Chosen or Cancelled falls back to a free name in the downloads or
    // home folder.
    const QString path =
        choice.outcome == SaveFileChoice::Chosen ? choice.path : unusedPathInDownloads(fileName);
    const QByteArray settings = settingsWithoutSecrets(App().appSettings->preferences());
    const DiagnosticsOutcome outcome = co_await whileShown(ostrel::exportDiagnostics(path, settings));
    // The flag clears before the result dialog, so a new export can start while the dialog is
    // shown.
    setExporting(false);
    const QString message = exportMessage(outcome);
    if (outcome.saved)
        co_await showSuccessDialog(message);
    else
        co_await showErrorDialog(message);
}

void LogScreenState::setExporting(bool exporting) {
    if (m_exporting == exporting) return;
    m_exporting = exporting;
    emit exportingChanged();
}

} // namespace ostrel
