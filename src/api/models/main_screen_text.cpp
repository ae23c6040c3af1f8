/*
 * Reads and writes the main screen's text-and-link record; fromJson reads back what toJson writes.
 */
#include "api/models/main_screen_text.h"

namespace ostrel {

std::optional<MainScreenText> MainScreenText::fromJson(const Json &object) {
    // A null object is none before any reading, so it is never reported as a type error.
    if (object.is_null()) return std::nullopt;
    return readCatchingTypeErrors([&]() -> std::optional<MainScreenText> {
        const JsonReader json(object, "MainScreenText");
        return MainScreenText{.text = json.text("Text"), .url = json.text("URL")};
    });
}

Json MainScreenText::toJson() const {
    return Json{{"Text", toJsonValue(text)}, {"URL", toJsonValue(url)}};
}

} // namespace ostrel
