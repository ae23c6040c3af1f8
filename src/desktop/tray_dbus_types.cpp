/*
 * Registers the tray and menu structures with Qt D-Bus and streams each one field by field as a
 * D-Bus structure, in its signature's order. trayIconPixmaps turns one image into three sizes of
 * big-endian ARGB bytes for the icon properties. Menu items nest: children go out as variants,
 * each holding a whole TrayMenuItem, so marshalling recurses through the same operators.
 */
#include "desktop/tray_dbus_types.h"

#include <QDBusArgument>
#include <QDBusMetaType>
#include <QImage>
#include <QtEndian>

namespace ostrel {

// Lists are registered on their own because QList of a type is a separate metatype from the type
// itself.
void registerTrayDBusTypes() {
    qDBusRegisterMetaType<TrayIconPixmap>();
    qDBusRegisterMetaType<TrayIconPixmaps>();
    qDBusRegisterMetaType<TrayToolTip>();
    qDBusRegisterMetaType<TrayMenuItem>();
    qDBusRegisterMetaType<TrayMenuItemProperties>();
    qDBusRegisterMetaType<QList<TrayMenuItemProperties>>();
    qDBusRegisterMetaType<TrayMenuEvent>();
    qDBusRegisterMetaType<QList<TrayMenuEvent>>();
}

TrayIconPixmaps trayIconPixmaps(const QImage &picture) {
    TrayIconPixmaps pixmaps;
    // Each side bounds the scaled picture. With KeepAspectRatio, a 100x50 image gives 22x11, 32x16
    // and 64x32, not squares.
    for (int side : {22, 32, 64}) {
        const QImage sized = picture.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                                 .convertToFormat(QImage::Format_ARGB32);
        TrayIconPixmap pixmap{sized.width(), sized.height(), {}};
        // Four bytes per pixel, so 22x22 gives 1936 bytes.
        pixmap.argb.resize(qsizetype(sized.width()) * sized.height() * 4);
        auto *out = reinterpret_cast<quint32 *>(pixmap.argb.data());
        for (int y = 0; y < sized.height(); ++y) {
            // Reading through constScanLine follows the image's row stride rather than assuming
            // rows are packed.
            const auto *line = reinterpret_cast<const quint32 *>(sized.constScanLine(y));
            for (int x = 0; x < sized.width(); ++x)
                *out++ = qToBigEndian(line[x]);
        }
        pixmaps << pixmap;
    }
    return pixmaps;
}

QDBusArgument &operator<<(QDBusArgument &argument, const TrayIconPixmap &pixmap) {
    argument.beginStructure();
    argument << pixmap.width << pixmap.height << pixmap.argb;
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, TrayIconPixmap &pixmap) {
    argument.beginStructure();
    argument >> pixmap.width >> pixmap.height >> pixmap.argb;
    argument.endStructure();
    return argument;
}

QDBusArgument &operator<<(QDBusArgument &argument, const TrayToolTip &toolTip) {
    argument.beginStructure();
    argument << toolTip.iconName << toolTip.icon << toolTip.title << toolTip.text;
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, TrayToolTip &toolTip) {
    argument.beginStructure();
    argument >> toolTip.iconName >> toolTip.icon >> toolTip.title >> toolTip.text;
    argument.endStructure();
    return argument;
}

QDBusArgument &operator<<(QDBusArgument &argument, const TrayMenuItem &item) {
    argument.beginStructure();
    argument << item.id << item.properties;
    // The element type is given, so the signature stays av even with no children.
    argument.beginArray(qMetaTypeId<QDBusVariant>());
    for (const TrayMenuItem &child : item.children)
        argument << QDBusVariant(QVariant::fromValue(child));
    argument.endArray();
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, TrayMenuItem &item) {
    argument.beginStructure();
    argument >> item.id >> item.properties;
    // Cleared first so that an item read into twice does not keep earlier children.
    item.children.clear();
    argument.beginArray();
    while (!argument.atEnd()) {
        QDBusVariant child;
        argument >> child;
        // qdbus_cast reads the nested variant back through this same operator, recursing down the
        // tree.
        item.children << qdbus_cast<TrayMenuItem>(child.variant());
    }
    argument.endArray();
    argument.endStructure();
    return argument;
}

QDBusArgument &operator<<(QDBusArgument &argument, const TrayMenuItemProperties &item) {
    argument.beginStructure();
    argument << item.id << item.properties;
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, TrayMenuItemProperties &item) {
    argument.beginStructure();
    argument >> item.id >> item.properties;
    argument.endStructure();
    return argument;
}

QDBusArgument &operator<<(QDBusArgument &argument, const TrayMenuEvent &event) {
    argument.beginStructure();
    // data goes out as a variant and timestamp as unsigned, giving the v and u of (isvu).
    argument << event.id << event.eventId << event.data << event.timestamp;
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, TrayMenuEvent &event) {
    argument.beginStructure();
    argument >> event.id >> event.eventId >> event.data >> event.timestamp;
    argument.endStructure();
    return argument;
}

} // namespace ostrel
