#include "platform/platform.h"

#include <QtGlobal>

namespace ostrel {

namespace {

Platform builtPlatform() {
#if defined(Q_OS_IOS)
    return Platform::IOS;
#elif defined(Q_OS_ANDROID)
    return Platform::Android;
#elif defined(Q_OS_MACOS)
    return Platform::MacOS;
#elif defined(Q_OS_WIN)
    return Platform::Windows;
#elif defined(Q_OS_LINUX)
    return Platform::Linux;
#else
    return Platform::Other;
#endif
}

} // namespace

Platform platform() {
    const QString name = qEnvironmentVariable("OSTREL_PLATFORM").trimmed().toLower();
    if (name == QLatin1String("macos")) return Platform::MacOS;
    if (name == QLatin1String("windows")) return Platform::Windows;
    if (name == QLatin1String("linux")) return Platform::Linux;
    if (name == QLatin1String("ios")) return Platform::IOS;
    if (name == QLatin1String("android")) return Platform::Android;
    return builtPlatform();
}

bool isDesktop() {
    const Platform current = platform();
    return current == Platform::MacOS || current == Platform::Windows || current == Platform::Linux;
}

bool isPhone() {
    return !isDesktop();
}

} // namespace ostrel
