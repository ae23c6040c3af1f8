#pragma once
// A way to pay for an upgrade; the purchase screen picks the payment flow from `provider` and `idname`.

#include "api/json_reader.h"

#include <QList>
#include <QString>
#include <optional>

namespace ostrel {

struct PaymentMethod {
    std::optional<QString> uid{};
    std::optional<QString> provider{};
    std::optional<QString> idname{};
    std::optional<QString> name{};
    std::optional<QString> imageUrl{}; // "image_url"

    // Throws JsonTypeError for a member of the wrong type.
    static PaymentMethod fromJson(const Json &object);
    // None when `value` is absent; otherwise every element in order.
    static std::optional<QList<PaymentMethod>> listFromJson(const Json &value);

    bool operator==(const PaymentMethod &) const = default;
};

// Where the bundled pictures are found, as an image source ("qrc:/assets/images/").
extern const QString bundledImagesSource;

// The image source of the method's icon, for an Image item:
// - imageUrl beginning with "http": that address, loaded from the network;
// - any other imageUrl: the bundled picture of that name (bundledImagesSource + imageUrl);
// - no imageUrl: logs why and answers an empty source, which the screen draws as a blank 16 × 16 box.
QString paymentMethodImageSource(const PaymentMethod &method);

} // namespace ostrel
