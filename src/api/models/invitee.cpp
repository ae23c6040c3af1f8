/*
 * Builds an Invitee from a service object, throwing when "created_date" is missing or a member has
 * the wrong type.
 */
#include "api/models/invitee.h"

namespace ostrel {

Invitee Invitee::fromJson(const Json &object) {
    const JsonReader json(object, "Invitee");
    return Invitee{
        .username = json.text("username"),
        .level = json.integer("level"),
        .ratio = json.floatingPoint("ratio"),
        .createdDate = json.required(json.date("created_date"), "created_date"),
    };
}

} // namespace ostrel
