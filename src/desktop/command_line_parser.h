#pragma once
// What the client's command line asks for (desktop/command_line.h runs it): the words as the user typed
// them, read without touching anything else, so that any list of words can be checked.
//
//     const CommandLine line = parseCommandLine(QCoreApplication::arguments());
//     if (line.kind == CommandLine::Kind::Invalid) err << line.error;

#include <QString>
#include <QStringList>

namespace ostrel {

struct CommandLine {
    enum class Kind { OpenWindow, Status, Connect, Disconnect, ExportDiagnostics, Help, Version, Invalid };
    Kind kind = Kind::OpenWindow;
    QString region;      // Connect: empty for the selected region
    bool hidden = false; // OpenWindow: start in the tray when there is one
    QString error;       // Invalid: what is wrong
    QString file;        // ExportDiagnostics: the file to write, or the folder to write it in

    // Whether the command talks to the running client instead of opening a window.
    bool isRemote() const {
        return kind == Kind::Status || kind == Kind::Connect || kind == Kind::Disconnect;
    }
};

// `arguments` as QCoreApplication::arguments() gives them, the program first.
CommandLine parseCommandLine(const QStringList &arguments);
QString commandLineHelp();

} // namespace ostrel
