/*
 * Turns the service's affiliate object into an AffiliateData, treating a null object as none.
 */
#include "api/models/affiliate_data.h"

namespace ostrel {

std::optional<AffiliateData> AffiliateData::fromJson(const Json &object) {
    if (object.is_null()) return std::nullopt;
    const JsonReader json(object, "AffiliateData");
    return AffiliateData{.text = json.text("Text")};
}

} // namespace ostrel
