/*
 * Fills numbered places in one left-to-right pass, copying the text between matches and the values
 * into a new string.
 */
#include "i18n/placeholders.h"

#include <QRegularExpression>

namespace ostrel {

QString fillPlaceholders(const QString &text, const QStringList &values) {
    static const QRegularExpression place(QStringLiteral(R"(\{(\d+)\})"));
    QString filled;
    qsizetype copied = 0;
    for (const QRegularExpressionMatch &match : place.globalMatch(text)) {
        const qsizetype index = match.captured(1).toLongLong();
        // An index with no value is skipped without advancing copied, so its "{n}" goes out
        // unchanged with the next slice of text.
        if (index >= values.size()) continue;
        filled += QStringView(text).mid(copied, match.capturedStart() - copied);
        filled += values[index];
        copied = match.capturedEnd();
    }
    filled += QStringView(text).mid(copied);
    return filled;
}

} // namespace ostrel
