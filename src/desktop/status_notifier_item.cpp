#include "desktop/status_notifier_item.h"

#include <QImage>

namespace ostrel {

StatusNotifierItem::StatusNotifierItem(const QString &menuPath, QObject *parent)
    : QObject(parent), m_menu(menuPath) {}

void StatusNotifierItem::setPicture(const QImage &picture) {
    m_pixmaps = trayIconPixmaps(picture);
    emit NewIcon();
}

void StatusNotifierItem::setToolTip(const QString &text) {
    const qsizetype lineEnd = text.indexOf(u'\n');
    // Hosts show the body as rich text: the lines stay lines, and names from the service stay text.
    const QString body = lineEnd < 0 ? QString() : text.mid(lineEnd + 1).toHtmlEscaped();
    const TrayToolTip toolTip{
        {}, {}, text.left(lineEnd), QString(body).replace(u'\n', QStringLiteral("<br/>"))};
    if (toolTip.title == m_toolTip.title && toolTip.text == m_toolTip.text) return;
    m_toolTip = toolTip;
    emit NewToolTip();
}

void StatusNotifierItem::Activate(int, int) {
    emit activated();
}

// The secondary (middle) click, the context menu (hosts draw the exported menu themselves) and the wheel
// do nothing.
void StatusNotifierItem::SecondaryActivate(int, int) {}
void StatusNotifierItem::ContextMenu(int, int) {}
void StatusNotifierItem::Scroll(int, const QString &) {}

} // namespace ostrel
