#pragma once
// Text helpers shared by the screens.

#include <QDateTime>
#include <QString>

namespace ostrel {

class StringHelper {
public:
    // True for a null text and for one that is empty after trimming white space at both ends.
    static bool isNullOrWhitespace(const QString &text);
    // True when the whole text (not trimmed) is an e-mail address: a plain or quoted local part, "@", and
    // a domain of dotted labels ending in two or more letters, or an IPv4 address in square brackets.
    static bool isEmail(const QString &text);
    // "yyyy-MM-dd hh:mm" in the date-time's own time zone, with the 12-hour hour and no AM/PM marker.
    static QString formatDate(const QDateTime &moment);
    // The ratio as a whole percentage: 0.15 gives "15%".
    static QString formatRatio(double ratio);
};

} // namespace ostrel
