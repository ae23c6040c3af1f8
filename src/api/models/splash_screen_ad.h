#pragma once
// The advertisement shown at start-up.

#include "api/json_reader.h"

#include <QString>
#include <optional>

namespace ostrel {

struct SplashScreenAd {
    std::optional<QString> imageUrl{};
    std::optional<QString> redirectUrl{};
    std::optional<qint64> hideDelayInSec{};               // seconds
    std::optional<qint64> presentNotMoreOftenThenInSec{}; // seconds

    // None when `object` is absent (null). A type error is reported and logged, and answers none.
    static std::optional<SplashScreenAd> fromJson(const Json &object);
    // The stored form; fromJson reads it back.
    Json toJson() const;

    bool operator==(const SplashScreenAd &) const = default;
};

} // namespace ostrel
