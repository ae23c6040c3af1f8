#pragma once
// The structures the desktop's tray speaks over D-Bus: the StatusNotifierItem's pictures and tooltip, and the
// menu's items and events (com.canonical.dbusmenu). Each marshals to the signature beside it.

#include <QByteArray>
#include <QDBusVariant>
#include <QList>
#include <QString>
#include <QVariantMap>

class QDBusArgument;
class QImage;

namespace ostrel {

// (iiay): one size of a picture, ARGB32 pixels in network byte order.
struct TrayIconPixmap {
    int width = 0;
    int height = 0;
    QByteArray argb;
};
using TrayIconPixmaps = QList<TrayIconPixmap>;

// (sa(iiay)ss)
struct TrayToolTip {
    QString iconName;
    TrayIconPixmaps icon;
    QString title;
    QString text;
};

// (ia{sv}av): a menu item with its properties and, as variants, its children.
struct TrayMenuItem {
    int id = 0;
    QVariantMap properties;
    QList<TrayMenuItem> children;
};

// (ia{sv}): the properties of one item.
struct TrayMenuItemProperties {
    int id = 0;
    QVariantMap properties;
};

// (isvu): what happened to which item ("clicked", "hovered", ...).
struct TrayMenuEvent {
    int id = 0;
    QString eventId;
    QDBusVariant data;
    uint timestamp = 0;
};

// Makes the structures known to the D-Bus module; needed before any of them is sent or received.
void registerTrayDBusTypes();

// The picture in the sizes trays ask for most.
TrayIconPixmaps trayIconPixmaps(const QImage &picture);

QDBusArgument &operator<<(QDBusArgument &argument, const TrayIconPixmap &pixmap);
const QDBusArgument &operator>>(const QDBusArgument &argument, TrayIconPixmap &pixmap);
QDBusArgument &operator<<(QDBusArgument &argument, const TrayToolTip &toolTip);
const QDBusArgument &operator>>(const QDBusArgument &argument, TrayToolTip &toolTip);
QDBusArgument &operator<<(QDBusArgument &argument, const TrayMenuItem &item);
const QDBusArgument &operator>>(const QDBusArgument &argument, TrayMenuItem &item);
QDBusArgument &operator<<(QDBusArgument &argument, const TrayMenuItemProperties &item);
const QDBusArgument &operator>>(const QDBusArgument &argument, TrayMenuItemProperties &item);
QDBusArgument &operator<<(QDBusArgument &argument, const TrayMenuEvent &event);
const QDBusArgument &operator>>(const QDBusArgument &argument, TrayMenuEvent &event);

} // namespace ostrel

Q_DECLARE_METATYPE(ostrel::TrayIconPixmap)
Q_DECLARE_METATYPE(ostrel::TrayToolTip)
Q_DECLARE_METATYPE(ostrel::TrayMenuItem)
Q_DECLARE_METATYPE(ostrel::TrayMenuItemProperties)
Q_DECLARE_METATYPE(ostrel::TrayMenuEvent)
