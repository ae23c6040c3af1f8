/*
 * Builds an AppInfo from a native map; missing keys give an empty name, icon and package name.
 */
#include "service/app_info.h"

namespace ostrel {

AppInfo AppInfo::create(const QVariantMap &map) {
    return AppInfo{map.value(QStringLiteral("name")).toString(),
                   map.value(QStringLiteral("icon")).toByteArray(),
                   map.value(QStringLiteral("package_name")).toString()};
}

} // namespace ostrel
