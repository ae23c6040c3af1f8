import QtQuick

// A turning arc that says "working on it". Drawn once on a Canvas and turned by an animator, so it costs
// the software renderer little.
//     ProgressSpinner { anchors.centerIn: parent; color: "white" }
Item {
    id: spinner

    property color color: Theme.brandEnd
    property real lineWidth: 3.5

    implicitWidth: 32
    implicitHeight: 32

    Canvas {
        id: arc
        anchors.fill: parent
        onPaint: {
            const ctx = getContext("2d");
            ctx.reset();
            ctx.lineWidth = spinner.lineWidth;
            ctx.lineCap = "round";
            ctx.strokeStyle = spinner.color;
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

    onColorChanged: arc.requestPaint()
}
