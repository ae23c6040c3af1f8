#pragma once
// The state of a purchase order.

#include "api/json_reader.h"

#include <QString>
#include <optional>

namespace ostrel {

enum class OrderStatus { Pending, Completed, Failed };

// "OrderStatus.Pending", ...
QString toText(OrderStatus status);
// Case-insensitive on the value's name; anything else, or none, gives none.
std::optional<OrderStatus> getOrderStatusFromString(const std::optional<QString> &text);

struct Order {
    std::optional<QString> uid{};
    std::optional<OrderStatus> status{}; // none for a status this client does not know

    // Throws JsonTypeError for a member of the wrong type.
    static Order fromJson(const Json &object);

    bool operator==(const Order &) const = default;
};

} // namespace ostrel
