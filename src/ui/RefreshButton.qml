import QtQuick
import Ostrel

// The round refresh button of a title bar's right slot, in the look of the back button: a circular arrow
// on a translucent white disc. A Pressable named "Refresh" for screen readers.
Pressable {
    id: button

    width: 80
    height: 80
    text: qsTrId("CommonRefreshButtonTitle")
    focusRadius: Theme.roundButtonSize / 2

    Rectangle {
        anchors.centerIn: parent
        width: Theme.roundButtonSize
        height: Theme.roundButtonSize
        radius: height / 2
        color: button.pressed ? Theme.glassPressed : button.hovered ? Theme.glassHover : Theme.glass

        // Three quarters of a ring with an arrow head at its end.
        Canvas {
            anchors.centerIn: parent
            width: 26
            height: 26
            onPaint: {
                const ctx = getContext("2d");
                ctx.reset();
                ctx.strokeStyle = Theme.accent;
                ctx.fillStyle = Theme.accent;
                ctx.lineWidth = 2.4;
                ctx.lineCap = "round";
                ctx.beginPath();
                ctx.arc(13, 13, 8, -0.4 * Math.PI, 1.2 * Math.PI);
                ctx.stroke();
                ctx.beginPath();
                ctx.moveTo(13, 1.5);
                ctx.lineTo(19.5, 5.2);
                ctx.lineTo(13, 9);
                ctx.closePath();
                ctx.fill();
            }
        }
    }
}
