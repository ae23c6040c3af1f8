#pragma once
// The client's command line. Without a command it opens the window (or raises the one already running);
// the commands act through the running client over its instance socket, for scripts and keyboard
// shortcuts, and print what happened (without control characters, so that a name cannot pass for a line of
// its own). Qt's own options are left to Qt (-platform, -style, ...); any other option or word is wrong
// usage.
//
//     ostrel --status                 state, region and running time
//     ostrel --connect [REGION]       REGION: a region's id name or name, in any case
//     ostrel --disconnect
//
// One command needs no running client: `ostrel --export-diagnostics FILE` saves the diagnostics bundle
// (app/diagnostics_export.h) to FILE, or into FILE when it is a folder, and prints the path it wrote.
//
// Exit status: 0 done; 1 the client could not do it; 2 no client runs; 3 wrong usage.

#include "desktop/command_line_parser.h"

#include <QCoroTask>
#include <QString>
#include <QStringList>
#include <chrono>

class QTextStream;

namespace ostrel {

enum ExitStatus { ExitDone = 0, ExitFailed = 1, ExitNotRunning = 2, ExitUsage = 3 };

// Sends a remote command (its kind and region) to the client listening at `socketPath`, prints its
// answer (to `out`, or a failure to `err`) and completes with the exit status.
QCoro::Task<int> runRemoteCommand(CommandLine::Kind kind, QString region, QString socketPath,
                                  QTextStream &out, QTextStream &err);
// Saves the diagnostics bundle to `target` (a file, or a folder to put the dated file in), prints the path
// written (to `out`) or why it failed (to `err`) and completes with the exit status.
QCoro::Task<int> runExportDiagnostics(QString target, QTextStream &out, QTextStream &err);

} // namespace ostrel
