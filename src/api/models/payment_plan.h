#pragma once
// An upgrade plan offered for sale.

#include "api/json_reader.h"

#include <QList>
#include <QString>
#include <optional>

namespace ostrel {

struct PaymentPlan {
    std::optional<QString> uid{};
    std::optional<QString> name{};
    double totalPrice = 0;  // "total_price", required; a whole number is taken as floating-point
    double pricePerDay = 0; // "price_per_day", required

    // Throws JsonTypeError for a member of the wrong type or a missing price.
    static PaymentPlan fromJson(const Json &object);
    // None when `value` is absent; otherwise every element in order.
    static std::optional<QList<PaymentPlan>> listFromJson(const Json &value);

    bool operator==(const PaymentPlan &) const = default;
};

} // namespace ostrel
