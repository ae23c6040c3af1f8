import QtQuick

// A box in the brand gradient: Theme.brandStart at the bottom-left corner to Theme.brandEnd at the
// top-right one. Drawn on a canvas, as the software renderer has no diagonal gradients. `radius` rounds
// every corner; `cornerRadii` (top-left, top-right, bottom-right, bottom-left) rounds them one by one.
Canvas {
    id: fill

    property real radius: 0
    property var cornerRadii: [radius, radius, radius, radius]

    onWidthChanged: requestPaint()
    onHeightChanged: requestPaint()
    onCornerRadiiChanged: requestPaint()
    onPaint: {
        const ctx = getContext("2d");
        ctx.reset();
        if (width <= 0 || height <= 0)
            return;
        const limit = Math.min(width, height);
        const [topLeft, topRight, bottomRight, bottomLeft] = cornerRadii.map(r => Math.min(r, limit));
        const gradient = ctx.createLinearGradient(0, height, width, 0);
        gradient.addColorStop(0, Theme.brandStart);
        gradient.addColorStop(1, Theme.brandEnd);
        ctx.fillStyle = gradient;
        ctx.beginPath();
        ctx.moveTo(topLeft, 0);
        ctx.lineTo(width - topRight, 0);
        ctx.arcTo(width, 0, width, topRight, topRight);
        ctx.lineTo(width, height - bottomRight);
        ctx.arcTo(width, height, width - bottomRight, height, bottomRight);
        ctx.lineTo(bottomLeft, height);
        ctx.arcTo(0, height, 0, height - bottomLeft, bottomLeft);
        ctx.lineTo(0, topLeft);
        ctx.arcTo(0, 0, topLeft, 0, topLeft);
        ctx.closePath();
        ctx.fill();
    }
}
