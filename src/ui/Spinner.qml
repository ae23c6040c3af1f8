import QtQuick
import Ostrel

// A circular progress indicator: a three-quarter ring that turns while it is visible. Drawn once and
// turned as a whole, so the software renderer only rotates a picture.
Item {
    id: spinner

    property color color: Theme.brandEnd
    property real lineWidth: Math.max(2, width / 10)

    implicitWidth: 36
    implicitHeight: 36

    RingArc {
        anchors.fill: parent
        color: spinner.color
        lineWidth: spinner.lineWidth

        RotationAnimator on rotation {
            from: 0
            to: 360
            duration: 900
            loops: Animation.Infinite
            running: spinner.visible
        }
    }
}
