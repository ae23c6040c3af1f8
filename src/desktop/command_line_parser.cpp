/*
 * Reads the arguments in one pass from index 1, so the program name is skipped. --hidden is a flag
 * allowed anywhere; help and version return at once; Qt's own options are skipped together with
 * their value; any other unknown word makes the line Invalid. At most one command is accepted:
 * --connect may take the next word as its region, and --export-diagnostics must take one. --hidden
 * together with a command is refused after the loop.
 */
#include "desktop/command_line_parser.h"

#include "utils/printable_text.h"

namespace ostrel {

namespace {

using Kind = CommandLine::Kind;

// Qt's own options, which it takes with one dash or two: those followed by a value ("-platform offscreen",
// or "-platform=offscreen"), and those without.
const QStringList qtOptionsWithValue =
    QStringLiteral(
        "platform platformpluginpath platformtheme plugin qwindowgeometry geometry qwindowtitle title "
        "qwindowicon icon session display name style stylesheet")
        .split(u' ');
// These take no value, so each one takes exactly one argument.
const QStringList qtFlags =
    QStringLiteral("reverse testability widgetcount nograb dograb sync qmljsdebugger").split(u' ');

// How many arguments Qt's option at `i` takes (1 or 2), or 0 when the argument is none of Qt's.
qsizetype qtOptionLength(const QStringList &arguments, qsizetype i) {
    const QString &argument = arguments[i];
    if (!argument.startsWith(u'-')) return 0;
    // Strips one or two leading dashes and any "=value" part: "--platform=offscreen" gives
    // "platform".
    const QString name = argument.mid(argument.startsWith(u"--") ? 2 : 1).section(u'=', 0, 0);
    if (qtFlags.contains(name)) return 1;
    if (!qtOptionsWithValue.contains(name)) return 0;
    // For example, "-platform offscreen" gives 2, "-platform=offscreen" gives 1, and "-platform"
    // as the last argument gives 1.
    return argument.contains(u'=') || i + 1 >= arguments.size() ? 1 : 2;
}

Kind kindOf(const QString &argument) {
    if (argument == u"--status") return Kind::Status;
    if (argument == u"--connect") return Kind::Connect;
    if (argument == u"--disconnect") return Kind::Disconnect;
    if (argument == u"--export-diagnostics") return Kind::ExportDiagnostics;
    if (argument == u"-h" || argument == u"--help" || argument == u"-?" || argument == u"--help-all")
        return Kind::Help;
    if (argument == u"-v" || argument == u"--version") return Kind::Version;
    // OpenWindow here means "not a command word"; the parser then checks the word against Qt's
    // options.
    return Kind::OpenWindow;
}

CommandLine invalidUsage(const QString &error) {
    return CommandLine{.kind = Kind::Invalid, .region = {}, .hidden = false, .error = error, .file = {}};
}

} // namespace

CommandLine parseCommandLine(const QStringList &arguments) {
    CommandLine line;
    // An empty list, or one holding only the program, leaves the default OpenWindow line.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        if (argument == u"--hidden") {
            line.hidden = true;
            continue;
        }
        const Kind kind = kindOf(argument);
        if (kind == Kind::OpenWindow) {
            // A mistyped command must not open the window and report success.
            const qsizetype taken = qtOptionLength(arguments, i);
            // For example, "--stauts" gives "Unknown option: --stauts" and "foo" gives "Unexpected
            // argument: foo". printableText keeps a control character in the word from forming a
            // line of its own in the error.
            if (taken == 0)
                return invalidUsage((argument.startsWith(u'-') ? QStringLiteral("Unknown option: ")
                                                               : QStringLiteral("Unexpected argument: ")) +
                                    printableText(argument));
            // The loop's own ++i adds the final step, so a taken count of 2 also skips the
            // option's value.
            i += taken - 1;
            continue;
        }
        // Returns before later words are read: "--help --frob" shows help, but "--frob --help" is
        // already Invalid.
        if (kind == Kind::Help || kind == Kind::Version)
            return CommandLine{.kind = kind, .region = {}, .hidden = false, .error = {}, .file = {}};
        // A second command word, as in "--status --connect", is refused.
        if (line.kind != Kind::OpenWindow) return invalidUsage(QStringLiteral("Give one command at a time."));
        line.kind = kind;
        // Only a next word without a leading dash is taken as the region: "--connect --hidden"
        // leaves the region empty, and --hidden is read on the next turn.
        if (kind == Kind::Connect && i + 1 < arguments.size() && !arguments[i + 1].startsWith(u'-'))
            line.region = arguments[++i].trimmed();
        if (kind == Kind::ExportDiagnostics) {
            // Unlike the region, the file is taken even when it starts with a dash; only a missing
            // or empty word is refused.
            if (i + 1 >= arguments.size() || arguments[i + 1].isEmpty())
                return invalidUsage(QStringLiteral("--export-diagnostics needs the file to write."));
            line.file = arguments[++i];
        }
    }
    // Checked after the loop so that order does not matter: "--hidden --status" and "--status
    // --hidden" are both refused.
    if (line.kind != Kind::OpenWindow && line.hidden)
        return invalidUsage(QStringLiteral("--hidden only goes with opening the window."));
    return line;
}

// The exit statuses listed here match ExitStatus in command_line.h.
QString commandLineHelp() {
    return QStringLiteral(
        "Usage: ostrel [--hidden]\n"
        "       ostrel --status | --connect [REGION] | --disconnect\n"
        "       ostrel --export-diagnostics FILE\n"
        "\n"
        "Ostrel VPN and proxy client. Without a command it opens its window, or raises the window of the\n"
        "client already running.\n"
        "\n"
        "Commands for the running client:\n"
        "  --status            Print the connection state, the region and the running time.\n"
        "  --connect [REGION]  Connect, through REGION when given (a region's id name or name, in any\n"
        "                      case), else through the selected region.\n"
        "  --disconnect        Disconnect.\n"
        "\n"
        "Without a running client:\n"
        "  --export-diagnostics FILE\n"
        "                      Save the logs, the settings without secrets and the state of the client\n"
        "                      and the background service to FILE (a .tar.gz; in FILE when it is a\n"
        "                      folder), for the support desk, and print its path.\n"
        "\n"
        "Options:\n"
        "  --hidden            Start in the tray without showing the window (used at login).\n"
        "  -h, --help          Show this help.\n"
        "  -v, --version       Show the version.\n"
        "\n"
        "Exit status: 0 done; 1 the client could not do it; 2 no Ostrel client is running; 3 wrong usage.\n");
}

} // namespace ostrel
