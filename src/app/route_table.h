#pragma once
// The one table of route names and the screens they build. Every caller uses these exact strings.

#include <QList>
#include <QString>
#include <QUrl>

namespace ostrel {

struct RouteEntry {
    QString name;   // e.g. "/login"
    QString screen; // the screen's feature folder and QML type: screens/<screen>.qml builds it
};

class RouteTable {
public:
    static const QList<RouteEntry> &entries();
    static bool contains(const QString &name);
    // The QML file that builds the route's screen, or the placeholder page while that screen does not
    // exist yet. Empty for a name outside the table.
    static QUrl pageUrl(const QString &name);
    static bool hasScreen(const QString &name);
    static QUrl placeholderUrl();
};

} // namespace ostrel
