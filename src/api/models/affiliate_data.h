#pragma once
// Text the service supplies for the affiliate screens.

#include "api/json_reader.h"

#include <QString>
#include <optional>

namespace ostrel {

struct AffiliateData {
    std::optional<QString> text{}; // "Text"

    // None when `object` is absent (null); throws JsonTypeError for a member of the wrong type.
    static std::optional<AffiliateData> fromJson(const Json &object);

    bool operator==(const AffiliateData &) const = default;
};

} // namespace ostrel
