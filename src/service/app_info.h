#pragma once
// An installed application, as the phone's native side lists it.

#include <QByteArray>
#include <QString>
#include <QVariantMap>

namespace ostrel {

struct AppInfo {
    QString name;    // the label shown
    QByteArray icon; // the image bytes as the platform sends them
    QString packageName;

    // From a map with "name", "icon" and "package_name".
    static AppInfo create(const QVariantMap &map);

    bool operator==(const AppInfo &) const = default;
};

} // namespace ostrel
