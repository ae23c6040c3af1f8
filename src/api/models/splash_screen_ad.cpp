/*
 * Reads and writes the splash-screen advertisement as JSON. fromJson takes each member as
 * optional, so a missing member leaves that field empty rather than failing. toJson writes the
 * same four keys back.
 */
#include "api/models/splash_screen_ad.h"

namespace ostrel {

std::optional<SplashScreenAd> SplashScreenAd::fromJson(const Json &object) {
    // A null object gives none before any member is read.
    if (object.is_null()) return std::nullopt;
    // Reading happens inside readCatchingTypeErrors, so a member of the wrong type ends as none
    // instead of escaping from fromJson.
    return readCatchingTypeErrors([&]() -> std::optional<SplashScreenAd> {
        const JsonReader json(object, "SplashScreenAd");
        return SplashScreenAd{
            .imageUrl = json.text("imageUrl"),
            .redirectUrl = json.text("redirectUrl"),
            .hideDelayInSec = json.integer("hideDelayInSec"),
            .presentNotMoreOftenThenInSec = json.integer("presentNotMoreOftenThenInSec"),
        };
    });
}

Json SplashScreenAd::toJson() const {
    return Json{
        {"imageUrl", toJsonValue(imageUrl)},
        {"redirectUrl", toJsonValue(redirectUrl)},
        {"hideDelayInSec", toJsonValue(hideDelayInSec)},
        {"presentNotMoreOftenThenInSec", toJsonValue(presentNotMoreOftenThenInSec)},
    };
}

} // namespace ostrel
