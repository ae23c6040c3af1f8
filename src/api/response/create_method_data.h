#pragma once
// What a successful registration answers.

#include "api/models/auth_data.h"

namespace ostrel {

struct CreateMethodData {
    AuthData auth{};
};

} // namespace ostrel
