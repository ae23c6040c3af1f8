#pragma once
// The tray icon as the desktop's tray host reads it over D-Bus (org.kde.StatusNotifierItem): the picture in
// a few sizes, the tooltip, and the path of the menu. A click on the icon is `activated`.

#include "desktop/tray_dbus_types.h"

#include <QDBusObjectPath>
#include <QObject>

class QImage;

namespace ostrel {

class StatusNotifierItem : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierItem")
    Q_PROPERTY(QString Category READ category CONSTANT)
    Q_PROPERTY(QString Id READ id CONSTANT)
    Q_PROPERTY(QString Title READ title CONSTANT)
    Q_PROPERTY(QString Status READ status CONSTANT)
    Q_PROPERTY(int WindowId READ windowId CONSTANT)
    Q_PROPERTY(QString IconThemePath READ noName CONSTANT)
    Q_PROPERTY(QString IconName READ noName CONSTANT)
    Q_PROPERTY(ostrel::TrayIconPixmaps IconPixmap READ iconPixmap)
    Q_PROPERTY(QString OverlayIconName READ noName CONSTANT)
    Q_PROPERTY(ostrel::TrayIconPixmaps OverlayIconPixmap READ noPixmaps CONSTANT)
    Q_PROPERTY(QString AttentionIconName READ noName CONSTANT)
    Q_PROPERTY(ostrel::TrayIconPixmaps AttentionIconPixmap READ noPixmaps CONSTANT)
    Q_PROPERTY(QString AttentionMovieName READ noName CONSTANT)
    Q_PROPERTY(ostrel::TrayToolTip ToolTip READ toolTip)
    Q_PROPERTY(bool ItemIsMenu READ itemIsMenu CONSTANT)
    Q_PROPERTY(QDBusObjectPath Menu READ menu CONSTANT)

public:
    // `menuPath`: where the menu (com.canonical.dbusmenu) is on the same connection.
    explicit StatusNotifierItem(const QString &menuPath, QObject *parent = nullptr);

    void setPicture(const QImage &picture);
    // The first line of `text` is the tooltip's title, the rest its body.
    void setToolTip(const QString &text);

    QString category() const { return QStringLiteral("ApplicationStatus"); }
    QString id() const { return QStringLiteral("ostrel"); }
    QString title() const { return QStringLiteral("Ostrel"); }
    QString status() const { return QStringLiteral("Active"); }
    int windowId() const { return 0; }
    QString noName() const { return {}; }
    TrayIconPixmaps iconPixmap() const { return m_pixmaps; }
    TrayIconPixmaps noPixmaps() const { return {}; }
    TrayToolTip toolTip() const { return m_toolTip; }
    bool itemIsMenu() const { return false; }
    QDBusObjectPath menu() const { return m_menu; }

public slots:
    Q_SCRIPTABLE void Activate(int x, int y);
    Q_SCRIPTABLE void SecondaryActivate(int x, int y);
    Q_SCRIPTABLE void ContextMenu(int x, int y);
    Q_SCRIPTABLE void Scroll(int delta, const QString &orientation);

signals:
    Q_SCRIPTABLE void NewTitle();
    Q_SCRIPTABLE void NewIcon();
    Q_SCRIPTABLE void NewToolTip();
    Q_SCRIPTABLE void NewStatus(const QString &status);
    // Not on D-Bus: the icon was clicked.
    void activated();

private:
    QDBusObjectPath m_menu;
    TrayIconPixmaps m_pixmaps;
    TrayToolTip m_toolTip;
};

} // namespace ostrel
