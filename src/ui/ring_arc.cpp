/*
 * Paints three quarters of a ring with round caps; each setter repaints only when its value really
 * changes.
 */
#include "ui/ring_arc.h"

#include <QPainter>
#include <QPen>

namespace ostrel {

RingArc::RingArc(QQuickItem *parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
}

void RingArc::setColor(const QColor &color) {
    if (m_color == color) return;
    m_color = color;
    emit colorChanged();
    update();
}

void RingArc::setLineWidth(qreal width) {
    if (qFuzzyCompare(m_lineWidth, width)) return;
    m_lineWidth = width;
    emit lineWidthChanged();
    update();
}

void RingArc::paint(QPainter *painter) {
    // The pen straddles the path, so the square shrinks by one line width to keep the stroke
    // inside: a 40×30 item with width 4 draws a 26-pixel square at (7, 2).
    const qreal side = std::min(width(), height()) - m_lineWidth;
    if (side <= 0) return;
    QPen pen(m_color, m_lineWidth);
    pen.setCapStyle(Qt::RoundCap);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(pen);
    const QRectF ring((width() - side) / 2, (height() - side) / 2, side, side);
    // From three o'clock, clockwise (the painter counts angles anticlockwise, in sixteenths of a degree).
    painter->drawArc(ring, 0, -270 * 16);
}

} // namespace ostrel
