#pragma once
// Facts about the phone and the installed package that only the platform knows. They come from the
// native side over the method channel "device_info"; without a native side (this machine) every call
// fails as not implemented, and callers fall back as their rules say.

#include <QCoroTask>
#include <QString>

namespace ostrel {

class DeviceInfo {
public:
    // Android: the Android ID; iOS: the identifier for vendor.
    static QCoro::Task<QString> deviceIdentifier();
    // Android: the product name; iOS: the device name.
    static QCoro::Task<QString> deviceName();
    // The installed package's version text and build-number text.
    static QCoro::Task<std::pair<QString, QString>> packageVersion();
    // The computer's name as the system shows it (desktop builds).
    static QString computerName();
};

} // namespace ostrel
