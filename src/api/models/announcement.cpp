/*
 * Parses ISO 8601 text into local date-times and builds announcements from it; a record whose date
 * does not parse is none.
 */
#include "api/models/announcement.h"

#include <QRegularExpression>

namespace ostrel {

std::optional<QDateTime> parseIso8601(const QString &text) {
    // Groups: 1–3 date, 4–6 time, 7 fraction, 8 "Z", 9 offset sign, 10–11 offset hours and
    // minutes; separators are optional.
    static const QRegularExpression pattern(
        QStringLiteral(R"(^(\d{4})-?(\d\d)-?(\d\d))"                              // date
                       R"((?:[T ](\d\d)(?::?(\d\d)(?::?(\d\d)(?:[.,](\d+))?)?)?)" // time
                       R"( ?(?:(Z)|([+-])(\d\d)(?::?(\d\d))?)?)?$)"),             // zone
        QRegularExpression::CaseInsensitiveOption);
    const auto match = pattern.match(text);
    if (!match.hasMatch()) return std::nullopt;
    // An absent group captures empty text, which toInt reads as 0, so a date alone gives midnight.
    const auto number = [&](int group) { return match.captured(group).toInt(); };

    const QDate date(number(1), number(2), number(3));
    // The fraction is padded or cut to three digits: ".5" gives 500 ms, ".123456" gives 123.
    const int milliseconds = match.captured(7).leftJustified(3, u'0').left(3).toInt();
    const QTime time(number(4), number(5), number(6), milliseconds);
    if (!date.isValid() || !time.isValid()) return std::nullopt;

    const bool utc = match.hasCaptured(8);
    const bool offset = match.hasCaptured(9);
    // Without a zone the text is taken as local time.
    if (!utc && !offset) return QDateTime(date, time, Qt::LocalTime);
    const int sign = match.captured(9) == u'-' ? -1 : 1;
    const int offsetSeconds = offset ? sign * (number(10) * 3600 + number(11) * 60) : 0;
    // Subtracting the offset gives UTC: 12:00+02:00 becomes 10:00 UTC, then shown in local time.
    return QDateTime(date, time, Qt::UTC).addSecs(-offsetSeconds).toLocalTime();
}

std::optional<Announcement> Announcement::fromJson(const Json &object) {
    const JsonReader json(object, "Announcement");
    const auto date = parseIso8601(json.required(json.text("date"), "date"));
    if (!date) return std::nullopt;
    return Announcement{.date = *date, .text = json.text("text")};
}

} // namespace ostrel
