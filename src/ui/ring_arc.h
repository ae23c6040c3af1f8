#pragma once
// Three quarters of a ring with round ends, inside the item's square: the picture the spinner turns. Drawn
// with the painter, once per size or colour, rather than by a script on a canvas, whose context the first
// frame would otherwise have to build.
//
//     RingArc { anchors.fill: parent; color: Theme.brandEnd; lineWidth: 4 }

#include <QColor>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace ostrel {

class RingArc : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(qreal lineWidth READ lineWidth WRITE setLineWidth NOTIFY lineWidthChanged)

public:
    explicit RingArc(QQuickItem *parent = nullptr);

    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    qreal lineWidth() const { return m_lineWidth; }
    void setLineWidth(qreal width);

    void paint(QPainter *painter) override;

signals:
    void colorChanged();
    void lineWidthChanged();

private:
    QColor m_color = Qt::black;
    qreal m_lineWidth = 2;
};

} // namespace ostrel
