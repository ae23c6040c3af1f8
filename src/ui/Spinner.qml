import QtQuick

// A circular progress indicator: a three-quarter ring that turns while it is visible. Drawn once on a
// canvas and turned as a whole, so the software renderer only rotates a picture.
Item {
    id: spinner

    property color color: Theme.brandEnd
    property real lineWidth: Math.max(2, width / 10)

    implicitWidth: 36
    implicitHeight: 36

    Canvas {
        id: ring
        anchors.fill: parent
        onPaint: {
            const ctx = getContext("2d");
            ctx.reset();
            ctx.strokeStyle = spinner.color;
            ctx.lineWidth = spinner.lineWidth;
            ctx.lineCap = "round";
            ctx.beginPath();
            const r = (Math.min(width, height) - spinner.lineWidth) / 2;
            ctx.arc(width / 2, height / 2, r, 0, 1.5 * Math.PI);
            ctx.stroke();
        }

        RotationAnimator on rotation {
            from: 0
            to: 360
            duration: 900
            loops: Animation.Infinite
            running: spinner.visible
        }
    }

    onColorChanged: ring.requestPaint()
    onLineWidthChanged: ring.requestPaint()
}
