#pragma once
// The two tokens of a signed-in account. Secrets: never log them, never store them in the preferences.

#include <QString>
#include <optional>

namespace ostrel {

// Built by the remote API client from a response's "auth" object ("accessToken", "refreshToken") and kept
// by the settings store in the credential store. A token is none when it was not given or not stored.
struct AuthData {
    std::optional<QString> accessToken{};
    std::optional<QString> refreshToken{};

    bool operator==(const AuthData &) const = default;
};

} // namespace ostrel
