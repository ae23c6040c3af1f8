/*
 * Maps order statuses to and from their text forms and builds an Order from a service object.
 */
#include "api/models/order.h"

#include "api/models/enum_text.h"

namespace ostrel {

namespace {
// Declared order decides which value enumFromText answers first.
constexpr std::array<EnumName<OrderStatus>, 3> orderStatusNames{{
    {OrderStatus::Pending, "Pending"},
    {OrderStatus::Completed, "Completed"},
    {OrderStatus::Failed, "Failed"},
}};
} // namespace

QString toText(OrderStatus status) {
    return enumText("OrderStatus", orderStatusNames, status);
}

std::optional<OrderStatus> getOrderStatusFromString(const std::optional<QString> &text) {
    // Unlike AccountType, there is no fallback: "Shipped" or an absent status gives none.
    return enumFromText("OrderStatus", orderStatusNames, text);
}

Order Order::fromJson(const Json &object) {
    const JsonReader json(object, "Order");
    return Order{
        .uid = json.text("uid"),
        .status = getOrderStatusFromString(json.text("status")),
    };
}

} // namespace ostrel
