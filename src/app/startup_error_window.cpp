/*
 * Paints a small raster window with a heading and the startup failure reason using only QPainter,
 * with fixed fonts, colours and margins.
 */
#include "app/startup_error_window.h"

#include <QPainter>

namespace ostrel {

StartupErrorWindow::StartupErrorWindow(QString reason) : m_reason(std::move(reason)) {
    setTitle(QStringLiteral("Ostrel"));
    resize(420, 220);
}

void StartupErrorWindow::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.fillRect(QRect(QPoint(), size()), QColor(0xF5, 0xF8, 0xFE));
    // A 24-pixel margin on every side.
    const QRect area = QRect(QPoint(), size()).adjusted(24, 24, -24, -24);
    QFont heading = painter.font();
    heading.setPixelSize(18);
    heading.setWeight(QFont::Medium);
    painter.setFont(heading);
    painter.setPen(QColor(0x21, 0x21, 0x21));
    painter.drawText(area, Qt::AlignLeft | Qt::AlignTop, QStringLiteral("Ostrel could not start"));
    // The body font starts as a copy of the heading font, so its weight must be set back to
    // Normal.
    QFont body = painter.font();
    body.setPixelSize(13);
    body.setWeight(QFont::Normal);
    painter.setFont(body);
    painter.setPen(QColor(0x5F, 0x63, 0x68));
    // Starts 36 pixels below the top of the 18-pixel heading and wraps within the area's width.
    painter.drawText(area.adjusted(0, 36, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, m_reason);
}

} // namespace ostrel
