#pragma once
// A user who joined through the account's referral code.

#include "api/json_reader.h"

#include <QDateTime>
#include <QString>
#include <optional>

namespace ostrel {

struct Invitee {
    std::optional<QString> username{};
    std::optional<qint64> level{};
    std::optional<double> ratio{}; // must be written with a decimal point: 1 is a type error, 1.0 is read
    QDateTime createdDate{};       // "created_date", required

    // Throws JsonTypeError for a member of the wrong type or a missing "created_date".
    static Invitee fromJson(const Json &object);

    bool operator==(const Invitee &) const = default;
};

} // namespace ostrel
