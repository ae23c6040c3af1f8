/*
 * Runs the two commands that complete in this process. A remote command is sent to the running
 * client over its instance socket, and the answer is printed line by line. A diagnostics export
 * writes the bundle together with the preferences stripped of secrets. Both complete with an
 * ExitStatus value.
 */
#include "desktop/command_line.h"

#include "app/app_settings.h"
#include "app/diagnostics_export.h"
#include "app/settings_snapshot.h"
#include "desktop/instance_socket.h"
#include "platform/clock.h"
#include "utils/printable_text.h"

#include <QFileInfo>
#include <QTextStream>

namespace ostrel {

namespace {

using Kind = CommandLine::Kind;
using namespace std::chrono_literals;

// A start may wait for the background service and for the user's answers to its dialogs.
constexpr std::chrono::milliseconds connectTimeout = 3min;
// Status and disconnect need no answers from the user, so they get a shorter wait than connect.
constexpr std::chrono::milliseconds commandTimeout = 20s;

// Any kind other than Status or Connect is sent as a disconnect request.
QString requestName(Kind kind) {
    switch (kind) {
    case Kind::Status:
        return QStringLiteral("status");
    case Kind::Connect:
        return QStringLiteral("connect");
    default:
        return QStringLiteral("disconnect");
    }
}

} // namespace

QCoro::Task<int> runRemoteCommand(CommandLine::Kind kind, QString region, QString socketPath,
                                  QTextStream &out, QTextStream &err) {
    const auto timeout = kind == Kind::Connect ? connectTimeout : commandTimeout;
    // Built before the wait: gcc 12 destroys a braced argument of an awaited call twice.
    InstanceRequest request{requestName(kind), region};
    const std::optional<InstanceReply> reply =
        co_await askRunningInstance(socketPath, std::move(request), timeout, [&err] {
            err << "Ostrel is starting; waiting for it.\n" << Qt::flush;
        });
    // An empty reply is reported as no client running, which gives exit status 2.
    if (!reply) {
        err << "No Ostrel client is running: start Ostrel first.\n";
        co_return ExitNotRunning;
    }
    // Each line is cleaned separately, so the message's own line breaks survive while control
    // characters within a line are dropped.
    QStringList lines = reply->message.split(u'\n');
    for (QString &line : lines)
        line = printableText(line);
    (reply->ok ? out : err) << lines.join(u'\n') << '\n';
    co_return reply->ok ? ExitDone : ExitFailed;
}

QCoro::Task<int> runExportDiagnostics(QString target, QTextStream &out, QTextStream &err) {
    const QFileInfo given(target);
    // Only an existing folder counts as a folder; a path that does not exist is taken as the file
    // name itself.
    const QString path = given.isDir()
                             ? given.absoluteFilePath() + u'/' + diagnosticsFileName(clock().now().date())
                             : given.absoluteFilePath();
    const std::unique_ptr<QSettings> preferences = AppSettings::openPreferences();
    QByteArray settings = settingsWithoutSecrets(*preferences);
    const DiagnosticsOutcome outcome = co_await exportDiagnostics(path, std::move(settings));
    if (!outcome.saved) {
        err << "Cannot save the diagnostics to " << outcome.path << ": " << outcome.failure << '\n';
        co_return ExitFailed;
    }
    out << outcome.path << '\n';
    co_return ExitDone;
}

} // namespace ostrel
