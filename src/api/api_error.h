#pragma once
// The one failure a remote operation passes to its caller: the service answered with an explicit failure.
// Screens choose their message by comparing `code` with fixed texts ("EmailAlreadyTaken", ...).

#include <QString>
#include <exception>
#include <optional>
#include <string>

namespace ostrel {

class ApiError : public std::exception {
public:
    ApiError(std::optional<QString> message, std::optional<QString> code);

    // "ApiError(<code>): <message>", with "none" for an absent part.
    const char *what() const noexcept override { return m_what.c_str(); }

    const std::optional<QString> message; // the service's human-readable message
    const std::optional<QString> code;    // the service's error code

private:
    std::string m_what;
};

} // namespace ostrel
