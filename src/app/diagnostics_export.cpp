/*
 * Gathers a diagnostics bundle: a text summary built on the calling thread, the given settings
 * JSON, and the redacted log files, all packed into one tar.gz archive. exportDiagnostics awaits
 * diagnosticsSummary, which writes program and system facts, asks the background service for its
 * state and each status path, and appends the last region latencies. writeBundle then does the
 * reading, redaction, packing and writing on a thread-pool thread, and its result returns through
 * a QPromise's future. Any failure comes back as text rather than as an exception.
 */
#include "app/diagnostics_export.h"

#include "api/desktop_api_service.h"
#include "platform/clock.h"
#include "platform/log/log_files.h"
#include "platform/log/log_redaction.h"
#include "platform/platform.h"
#include "service/last_latencies.h"
#include "utils/tar_gz_archive.h"

#include <QCoroFuture>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPromise>
#include <QSaveFile>
#include <QSysInfo>
#include <QTextStream>
#include <QThreadPool>
#include <memory>

namespace ostrel {

namespace {

// What the worker thread packs: texts gathered before, and the log files it reads itself.
struct BundleContents {
    QString folder;
    QDateTime made;
    QByteArray summary;
    QByteArray settings;
    QStringList logFiles;
};

QString platformName() {
    switch (platform()) {
    case Platform::MacOS:
        return QStringLiteral("macos");
    case Platform::Windows:
        return QStringLiteral("windows");
    case Platform::Linux:
        return QStringLiteral("linux");
    case Platform::IOS:
        return QStringLiteral("ios");
    case Platform::Android:
        return QStringLiteral("android");
    case Platform::Other:
        break;
    }
    // Platform::Other, and any value the switch does not name, ends here as "other".
    return QStringLiteral("other");
}

QString orUnknown(const QString &text) {
    return text.isEmpty() ? QStringLiteral("unknown") : text;
}

void writeProgramAndSystem(QTextStream &out) {
    // Adjacent string literals are joined at compile time; the version and build number come from
    // build definitions.
    out << "Client:      Ostrel " OSTREL_VERSION " build " QT_STRINGIFY(OSTREL_BUILD_NUMBER) "\n";
    out << "System:      " << QSysInfo::prettyProductName() << ", " << QSysInfo::kernelType() << ' '
        << QSysInfo::kernelVersion() << ", " << QSysInfo::currentCpuArchitecture() << '\n';
    // A missing XDG variable prints "unknown" instead of an empty field.
    out << "Desktop:     " << orUnknown(qEnvironmentVariable("XDG_CURRENT_DESKTOP")) << ", session "
        << orUnknown(qEnvironmentVariable("XDG_SESSION_TYPE")) << '\n';
    out << "Qt:          " << qVersion() << " (built with " QT_VERSION_STR ")";
    // The command line's export runs on a core application: no window system to name.
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        out << ", window system " << QGuiApplication::platformName();
    out << '\n';
    out << "Rules of:    " << platformName() << "\n\n";
}

QCoro::Task<> writeServiceAnswers(QTextStream &out) {
    const VpnState state = co_await DesktopApiService::getConnectionState();
    out << "Connection:  " << channelName(state) << " (as the background service tells)\n\n";
    out << "Background service at " << DesktopApiService::apiBaseUrl() << ":\n";
    for (const QString &path : DesktopApiService::statusPaths()) {
        // The status paths are asked one after another. Each answer is cut to its first 200
        // characters before redaction, and a missing answer prints "(no answer)".
        const std::optional<QString> answer = co_await DesktopApiService::askStatus(path);
        out << "  " << path.leftJustified(20) << (answer ? redactSecrets(answer->left(200)) : "(no answer)")
            << '\n';
    }
    out << '\n';
}

void writeLatencies(QTextStream &out) {
    const std::optional<LastLatencies> last = readLastLatencies();
    if (!last) {
        out << "Region latencies: none measured yet\n";
        return;
    }
    out << "Region latencies, measured " << last->measuredAt.toString(Qt::ISODate) << ":\n";
    // A region without a latency prints "unreachable"; a latency of 42 prints "42 ms".
    for (const RegionLatency &region : last->regions)
        out << "  " << region.idname.leftJustified(16) << ' ' << region.name.leftJustified(24) << ' '
            << (region.latency ? QString::number(region.latency->count()) + " ms"
                               : QStringLiteral("unreachable"))
            << '\n';
}

QStringList allLogFiles() {
    // The client's logs come first, then the service's.
    return logFiles(LogName::Client) + logFiles(LogName::Service);
}

// On the worker thread: reads, packs and writes; the failure, or none.
std::optional<QString> writeBundle(const QString &path, const BundleContents &contents) {
    try {
        TarGzArchive archive;
        // Both texts carry the export time as their modification time; the log files keep their
        // own last-modified times.
        archive.addFile(contents.folder + "/summary.txt", contents.summary, contents.made);
        archive.addFile(contents.folder + "/settings.json", contents.settings, contents.made);
        for (const QString &logFile : contents.logFiles) {
            QFile file(logFile);
            // A log file that cannot be opened is skipped, and the archive has no trace of it.
            if (!file.open(QIODevice::ReadOnly)) continue; // rotated away meanwhile
            // Each log is read whole into memory and decoded as UTF-8 before redaction.
            const QByteArray clean = redactSecrets(QString::fromUtf8(file.readAll())).toUtf8();
            archive.addFile(contents.folder + "/logs/" + QFileInfo(logFile).fileName(), clean,
                            QFileInfo(logFile).lastModified());
        }
        // Written whole or not at all: a half-written bundle would look like a good one.
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly)) return file.errorString();
        file.write(archive.compressed());
        if (!file.commit()) return file.errorString();
        return std::nullopt;
    } catch (const std::exception &error) {
        // Exceptions from reading or packing become the failure text, so none escapes the worker
        // thread.
        return QString::fromUtf8(error.what());
    }
}

QCoro::Task<std::optional<QString>> writeBundleOnWorker(QString path, BundleContents contents) {
    // QPromise cannot be copied, so it is held through a shared pointer that the copyable pool
    // task can capture.
    auto promise = std::make_shared<QPromise<std::optional<QString>>>();
    QFuture<std::optional<QString>> written = promise->future();
    // Started before the worker runs, so the awaited future is already in its running state.
    promise->start();
    QThreadPool::globalInstance()->start([promise, path, contents] {
        promise->addResult(writeBundle(path, contents));
        promise->finish();
    });
    // Suspends until finish() is called on the worker, then yields the single result added there.
    co_return co_await written;
}

} // namespace

QString diagnosticsFileName(const QDate &day) {
    return QStringLiteral("ostrel-diagnostics-") + day.toString(Qt::ISODate) + QStringLiteral(".tar.gz");
}

QCoro::Task<QByteArray> diagnosticsSummary() {
    QByteArray text;
    QTextStream out(&text);
    out << "Ostrel diagnostics, " << clock().now().toString(Qt::ISODate) << "\n\n";
    writeProgramAndSystem(out);
    co_await writeServiceAnswers(out);
    writeLatencies(out);
    // QTextStream buffers its output; without the flush, the tail of the summary could be missing
    // from the returned bytes.
    out.flush();
    co_return text;
}

QCoro::Task<DiagnosticsOutcome> exportDiagnostics(QString path, QByteArray settingsJson) {
    // One timestamp names the folder and dates the two text files, so they always agree.
    const QDateTime now = clock().now();
    // Awaited into a local first: gcc 12 miscompiles an await inside a braced initialiser.
    QByteArray summary = co_await diagnosticsSummary();
    BundleContents contents{.folder =
                                QStringLiteral("ostrel-diagnostics-") + now.date().toString(Qt::ISODate),
                            .made = now,
                            .summary = std::move(summary),
                            .settings = std::move(settingsJson),
                            .logFiles = allLogFiles()};
    // Made absolute once on this thread, so the worker writes to exactly the path the outcome
    // reports.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    const std::optional<QString> failure = co_await writeBundleOnWorker(absolute, std::move(contents));
    if (failure) co_return DiagnosticsOutcome{.saved = false, .path = absolute, .failure = *failure};
    co_return DiagnosticsOutcome{.saved = true, .path = absolute, .failure = {}};
}

} // namespace ostrel
