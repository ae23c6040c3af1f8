#pragma once
// A payout request of the affiliate program.

#include "api/json_reader.h"
#include "api/models/payout_status.h"

#include <QDateTime>
#include <QString>
#include <optional>

namespace ostrel {

struct Payout {
    std::optional<QString> number{};
    std::optional<QString> bank{};
    std::optional<QString> payee{};
    std::optional<QString> account{};
    std::optional<QString> comment{};
    std::optional<Number> amount{};
    std::optional<PayoutStatus> status{}; // none for a status this client does not know
    QDateTime createdDate{};              // "created_date", required

    // Throws JsonTypeError for a member of the wrong type or a missing "created_date".
    static Payout fromJson(const Json &object);

    bool operator==(const Payout &) const = default;
};

} // namespace ostrel
