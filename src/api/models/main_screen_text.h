#pragma once
// A line of text with a link, shown at the foot of the main screen.

#include "api/json_reader.h"

#include <QString>
#include <optional>

namespace ostrel {

struct MainScreenText {
    std::optional<QString> text{}; // "Text"
    std::optional<QString> url{};  // "URL"

    // None when `object` is absent (null). A type error is reported and logged, and answers none.
    static std::optional<MainScreenText> fromJson(const Json &object);
    // The stored form; fromJson reads it back.
    Json toJson() const;

    bool operator==(const MainScreenText &) const = default;
};

} // namespace ostrel
