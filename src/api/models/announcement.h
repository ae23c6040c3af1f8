#pragma once
// A service announcement with its date.

#include "api/json_reader.h"

#include <QDateTime>
#include <QString>
#include <optional>

namespace ostrel {

struct Announcement {
    QDateTime date{}; // from the ISO 8601 text "date", required
    std::optional<QString> text{};

    // None when "date" is not an ISO 8601 text; throws JsonTypeError when "date" is absent or a member
    // has the wrong type.
    static std::optional<Announcement> fromJson(const Json &object);

    bool operator==(const Announcement &) const = default;
};

// An ISO 8601 date, optionally with a time ("T" or a blank before it), a fraction of seconds and "Z" or a
// numeric offset, as a date-time: local when no zone is given, else that moment shown in local time.
// None for anything else, such as a date followed by a stray letter or a 13th month.
std::optional<QDateTime> parseIso8601(const QString &text);

} // namespace ostrel
