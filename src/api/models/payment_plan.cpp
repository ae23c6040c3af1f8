/*
 * Builds payment plans from the service's objects, requiring both prices and checking the types of
 * members it does not keep.
 */
#include "api/models/payment_plan.h"

namespace ostrel {

PaymentPlan PaymentPlan::fromJson(const Json &object) {
    const JsonReader json(object, "PaymentPlan");
    json.text("idname"); // must be texts when present; not kept
    json.text("period");
    return PaymentPlan{
        .uid = json.text("uid"),
        .name = json.text("name"),
        .totalPrice = json.required(json.number("total_price"), "total_price").toDouble(),
        .pricePerDay = json.required(json.number("price_per_day"), "price_per_day").toDouble(),
    };
}

std::optional<QList<PaymentPlan>> PaymentPlan::listFromJson(const Json &value) {
    return readRecordList<PaymentPlan>(value, "PaymentPlan list");
}

} // namespace ostrel
