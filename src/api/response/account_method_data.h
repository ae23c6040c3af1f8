#pragma once
// The account with the screen data that the service sends along with it.

#include "api/models/account.h"
#include "api/models/app_update_data.h"
#include "api/models/main_screen_text.h"
#include "api/models/splash_screen_ad.h"

#include <optional>

namespace ostrel {

struct AccountMethodData {
    Account account{};
    std::optional<SplashScreenAd> splashScreenAd{};
    std::optional<MainScreenText> mainScreenText{};
    std::optional<AppUpdateData> appUpdateData{};
};

} // namespace ostrel
