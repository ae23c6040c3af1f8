/*
 * Builds a PaymentData from the service's upgrade answer, leaving each absent member as none.
 */
#include "api/models/payment_data.h"

namespace ostrel {

PaymentData PaymentData::fromJson(const Json &object) {
    const JsonReader json(object, "PaymentData");
    return PaymentData{
        .paymentUrl = json.text("paymentUrl"),
        .orderUid = json.text("orderUid"),
        .orderInfo = json.text("orderInfo"),
    };
}

} // namespace ostrel
