// The client's command line: any words, as a script or a shortcut may pass them. The input is the words
// after the program's name, separated by NUL bytes (which no word can hold).

#include "desktop/command_line_parser.h"
#include "fuzz_support.h"

namespace {

using namespace ostrel;
using Kind = CommandLine::Kind;

QStringList argumentsOf(const QByteArray &input) {
    QStringList arguments{QStringLiteral("ostrel")};
    for (const QByteArray &word : input.split('\0'))
        arguments << QString::fromLocal8Bit(word);
    return arguments;
}

// A message printed on the terminal cannot start a line of its own or move the cursor.
bool isPrintable(const QString &text) {
    return std::none_of(text.begin(), text.end(),
                        [](QChar c) { return c.category() == QChar::Other_Control; });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QStringList arguments = argumentsOf(fuzz::bytesOf(data, size));
    const CommandLine line = parseCommandLine(arguments);
    switch (line.kind) {
    case Kind::Invalid:
        fuzz::expect(!line.error.isEmpty() && isPrintable(line.error), "wrong usage says what, printably");
        break;
    case Kind::Connect:
        fuzz::expect(line.region == line.region.trimmed(), "a region is a trimmed word");
        break;
    case Kind::ExportDiagnostics:
        fuzz::expect(!line.file.isEmpty(), "the diagnostics go to a named file");
        break;
    default:
        break;
    }
    fuzz::expect(!line.hidden || line.kind == Kind::OpenWindow, "--hidden only opens the window");
    fuzz::expect(line.kind == Kind::Connect || line.region.isEmpty(), "only a connection names a region");
    return 0;
}
