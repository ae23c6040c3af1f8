import QtQuick

// The usual share picture: three dots joined by two lines, drawn in `color`.
Canvas {
    id: icon

    property color color: Theme.inkMuted

    implicitWidth: 20
    implicitHeight: 20
    onColorChanged: requestPaint()
    onPaint: {
        const ctx = getContext("2d");
        ctx.reset();
        const dots = [Qt.point(width * 0.75, height * 0.2), Qt.point(width * 0.25, height * 0.5), Qt.point(width * 0.75, height * 0.8)];
        ctx.strokeStyle = icon.color;
        ctx.lineWidth = 1.6;
        ctx.beginPath();
        ctx.moveTo(dots[0].x, dots[0].y);
        ctx.lineTo(dots[1].x, dots[1].y);
        ctx.lineTo(dots[2].x, dots[2].y);
        ctx.stroke();
        ctx.fillStyle = icon.color;
        for (const dot of dots) {
            ctx.beginPath();
            ctx.arc(dot.x, dot.y, width * 0.13, 0, 2 * Math.PI);
            ctx.fill();
        }
    }
}
