#pragma once
// An offer to update the application, with the user's answer to it.

#include "api/json_reader.h"

#include <QDateTime>
#include <QString>
#include <optional>

namespace ostrel {

struct AppUpdateData {
    std::optional<qint64> forBuildsLowerThen{}; // "ForBuildsLowerThen"
    std::optional<QString> redirectUrl{};       // "RedirectUrl"
    std::optional<QString> dialogText{};        // "DialogText"
    // Filled in by the client and kept in the stored form:
    bool ignoreThisUpdate = false;
    std::optional<QDateTime> remindAfterDate{};

    // None when `object` is absent (null). A type error in "remindAfterDate" (read first) throws
    // JsonTypeError; one in any other member is reported and logged, and answers none.
    static std::optional<AppUpdateData> fromJson(const Json &object);
    // The stored form; fromJson reads it back.
    Json toJson() const;

    bool operator==(const AppUpdateData &) const = default;
};

} // namespace ostrel
