/*
 * Reads and writes the update offer, whose stored form also keeps the user's answer to it.
 */
#include "api/models/app_update_data.h"

namespace ostrel {

std::optional<AppUpdateData> AppUpdateData::fromJson(const Json &object) {
    if (object.is_null()) return std::nullopt;
    // Read before the catching wrapper, so a wrong type here throws instead of giving none.
    const auto remindAfterDate = JsonReader(object, "AppUpdateData").date("remindAfterDate");
    // readCatchingTypeErrors turns a type error in the remaining members into none.
    return readCatchingTypeErrors([&]() -> std::optional<AppUpdateData> {
        const JsonReader json(object, "AppUpdateData");
        // An absent "ignoreThisUpdate" reads as false.
        return AppUpdateData{
            .forBuildsLowerThen = json.integer("ForBuildsLowerThen"),
            .redirectUrl = json.text("RedirectUrl"),
            .dialogText = json.text("DialogText"),
            .ignoreThisUpdate = json.boolean("ignoreThisUpdate").value_or(false),
            .remindAfterDate = remindAfterDate,
        };
    });
}

Json AppUpdateData::toJson() const {
    return Json{
        {"ForBuildsLowerThen", toJsonValue(forBuildsLowerThen)},
        {"RedirectUrl", toJsonValue(redirectUrl)},
        {"DialogText", toJsonValue(dialogText)},
        {"ignoreThisUpdate", ignoreThisUpdate},
        {"remindAfterDate", toJsonValue(remindAfterDate)},
    };
}

} // namespace ostrel
