#pragma once
// The service's answer to an upgrade request: where to pay and which order to watch.

#include "api/json_reader.h"

#include <QString>
#include <optional>

namespace ostrel {

struct PaymentData {
    std::optional<QString> paymentUrl{};
    std::optional<QString> orderUid{};
    std::optional<QString> orderInfo{};

    // Throws JsonTypeError for a member of the wrong type.
    static PaymentData fromJson(const Json &object);

    bool operator==(const PaymentData &) const = default;
};

} // namespace ostrel
