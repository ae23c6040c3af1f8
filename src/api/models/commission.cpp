/*
 * Builds a Commission from a service object. A missing "created_date" or a mistyped member throws,
 * while an unknown status gives none.
 */
#include "api/models/commission.h"

namespace ostrel {

Commission Commission::fromJson(const Json &object) {
    const JsonReader json(object, "Commission");
    return Commission{
        .inviteeUsername = json.text("invitee_username"),
        .level = json.integer("level"),
        .ratio = json.floatingPoint("ratio"),
        .amount = json.number("amount"),
        .createdDate = json.required(json.date("created_date"), "created_date"),
        .status = getPayoutStatusFromString(json.text("status")),
    };
}

} // namespace ostrel
