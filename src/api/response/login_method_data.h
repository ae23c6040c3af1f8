#pragma once
// What a successful sign-in answers.

#include "api/models/auth_data.h"
#include "api/models/splash_screen_ad.h"

#include <optional>

namespace ostrel {

struct LoginMethodData {
    AuthData auth{};
    std::optional<SplashScreenAd> splashScreenAd{};
};

} // namespace ostrel
