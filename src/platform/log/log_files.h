#pragma once
// Where the client and the background service keep what they leave behind between runs: the user's state
// folder, $XDG_STATE_HOME/ostrel, else ~/.local/state/ostrel. Both programs run as the user, so both write
// their logs there, and the client's log screen and diagnostics export read both.
//
//     LogFileSink sink(logFilePath(LogName::Service));    // the background service's main
//     for (const QString &file : logFiles(LogName::Client)) ...

#include <QString>
#include <QStringList>

namespace ostrel {

enum class LogName { Client, Service };

// The folder (not created here).
QString stateFolder();
// The current file of a log: client.log or service.log in the state folder.
QString logFilePath(LogName name);
// The files of a log that exist, the current one first, then the rotated ones from the newest
// (client.log, client.log.1, client.log.2, ...).
QStringList logFiles(LogName name);
// The name of a rotated file: `path`.`generation` (generation 1 is the newest).
QString rotatedLogPath(const QString &path, int generation);

} // namespace ostrel
