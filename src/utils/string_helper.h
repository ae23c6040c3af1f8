#pragma once
// Text helpers shared by the screens.

#include "api/models/payout_status.h"

#include <QColor>
#include <QDateTime>
#include <QString>
#include <optional>

namespace ostrel {

// How a payout or commission status is shown: its text and colour.
struct PayoutStatusLook {
    QString text;
    QColor color; // invalid: the default text colour
};

class StringHelper {
public:
    // True for a null text and for one that is empty after trimming white space at both ends.
    static bool isNullOrWhitespace(const QString &text);
    // True when the whole text (not trimmed) is an e-mail address: a plain or quoted local part, "@", and
    // a domain of dotted labels ending in two or more letters, or an IPv4 address in square brackets.
    static bool isEmail(const QString &text);
    // The number in decimal, with a leading zero below 10: "07", "12", "130".
    static QString twoDigits(qint64 value);
    // "yyyy-MM-dd hh:mm" in the date-time's own time zone, with the 12-hour hour and no AM/PM marker.
    static QString formatDate(const QDateTime &moment);
    // The ratio as a whole percentage: 0.15 gives "15%".
    static QString formatRatio(double ratio);
    // An affiliate level: 1st, 2nd, 3rd, and "{n}th" for any other value.
    static QString formatLevel(qint64 level);
    // The text and colour of a status; none is the unknown status.
    static PayoutStatusLook buildStatus(std::optional<PayoutStatus> status);
};

} // namespace ostrel
