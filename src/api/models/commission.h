#pragma once
// A commission earned through an invitee.

#include "api/json_reader.h"
#include "api/models/payout_status.h"

#include <QDateTime>
#include <QString>
#include <optional>

namespace ostrel {

struct Commission {
    std::optional<QString> inviteeUsername{}; // "invitee_username"
    std::optional<qint64> level{};
    std::optional<double> ratio{}; // must be written with a decimal point: 1 is a type error, 1.0 is read
    std::optional<Number> amount{};
    QDateTime createdDate{}; // "created_date", required
    std::optional<PayoutStatus> status{};

    // Throws JsonTypeError for a member of the wrong type or a missing "created_date".
    static Commission fromJson(const Json &object);

    bool operator==(const Commission &) const = default;
};

} // namespace ostrel
