#include "utils/printable_text.h"

namespace ostrel {

namespace {

// The marks and overrides of the bidirectional algorithm (U+061C, U+200E/F, U+202A to U+202E, U+2066 to
// U+2069).
bool isDirectionMark(char16_t c) {
    return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2066 && c <= 0x2069);
}

} // namespace

QString printableText(const QString &text) {
    QString printable;
    printable.reserve(text.size());
    for (const QChar c : text) {
        if (c == u'\n' || c == u'\r' || c == u'\t')
            printable += u' ';
        else if (c.category() != QChar::Other_Control && !isDirectionMark(c.unicode()))
            printable += c;
    }
    return printable;
}

} // namespace ostrel
