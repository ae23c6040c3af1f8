/*
 * Builds a Payout from a service object: an unknown status becomes none, while a missing
 * "created_date" or a mistyped member throws.
 */
#include "api/models/payout.h"

namespace ostrel {

Payout Payout::fromJson(const Json &object) {
    const JsonReader json(object, "Payout");
    return Payout{
        .number = json.text("number"),
        .bank = json.text("bank"),
        .payee = json.text("payee"),
        .account = json.text("account"),
        .comment = json.text("comment"),
        .amount = json.number("amount"),
        .status = getPayoutStatusFromString(json.text("status")),
        .createdDate = json.required(json.date("created_date"), "created_date"),
    };
}

} // namespace ostrel
