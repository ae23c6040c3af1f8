/*
 * Reads payment methods from the service and chooses the image source for each method's icon.
 */
#include "api/models/payment_method.h"

#include "platform/logging.h"

namespace ostrel {

const QString bundledImagesSource = QStringLiteral("qrc:/assets/images/");

PaymentMethod PaymentMethod::fromJson(const Json &object) {
    const JsonReader json(object, "PaymentMethod");
    return PaymentMethod{
        .uid = json.text("uid"),
        .provider = json.text("provider"),
        .idname = json.text("idname"),
        .name = json.text("name"),
        .imageUrl = json.text("image_url"),
    };
}

std::optional<QList<PaymentMethod>> PaymentMethod::listFromJson(const Json &value) {
    return readRecordList<PaymentMethod>(value, "PaymentMethod list");
}

QString paymentMethodImageSource(const PaymentMethod &method) {
    if (!method.imageUrl) {
        // The method's idname, or "(unnamed)", identifies it in the log.
        qCWarning(lcApi).noquote() << "Payment method" << method.idname.value_or(QStringLiteral("(unnamed)"))
                                   << "has no image_url; showing a blank icon";
        return {};
    }
    // Any text starting with "http", including "https", is used as is; "card.png" becomes
    // "qrc:/assets/images/card.png".
    if (method.imageUrl->startsWith(QLatin1String("http"))) return *method.imageUrl;
    return bundledImagesSource + *method.imageUrl;
}

} // namespace ostrel
