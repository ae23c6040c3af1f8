#pragma once
// The diagnostics bundle a user saves and sends to the support desk themselves: one .tar.gz named with the
// date, holding
//
//     ostrel-diagnostics-<date>/summary.txt     the client's version and build, the system and desktop, Qt,
//                                               the connection state, the background service's answers to
//                                               its status paths, the region list's last latencies
//     ostrel-diagnostics-<date>/settings.json   the stored settings without their secrets
//     ostrel-diagnostics-<date>/logs/           the client's and the background service's log files
//
// The logs pass the log's redaction rule once more (the service's log is written by another program); the
// credential store is never read. The log screen and `ostrel --export-diagnostics FILE` both make it here:
// the service is asked on the calling thread's event loop, the files are read, packed and written on a
// worker thread, so the window never waits.
//
//     const DiagnosticsOutcome outcome =
//         co_await exportDiagnostics(path, settingsWithoutSecrets(App().appSettings->preferences()));
//     if (!outcome.saved) qCWarning(lcApp) << outcome.failure;

#include <QByteArray>
#include <QCoroTask>
#include <QDate>
#include <QString>

namespace ostrel {

struct DiagnosticsOutcome {
    bool saved = false;
    QString path;    // the absolute path of the file written
    QString failure; // why it was not written
};

// "ostrel-diagnostics-2024-05-01.tar.gz".
QString diagnosticsFileName(const QDate &day);
// The text of summary.txt, after asking the background service.
QCoro::Task<QByteArray> diagnosticsSummary();
// Writes the bundle to `path`, replacing a file there; the settings as settingsWithoutSecrets gives them.
QCoro::Task<DiagnosticsOutcome> exportDiagnostics(QString path, QByteArray settingsJson);

} // namespace ostrel
