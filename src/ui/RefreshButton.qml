import QtQuick
import Ostrel

// The round refresh button of a title bar's right slot, in the look of the back button: a circular arrow
// on a translucent white disc.
Item {
    id: button

    property var action: null
    readonly property color iconColor: Theme.accent

    function trigger() {
        if (typeof action === "function")
            action();
    }

    width: 80
    height: 80
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: qsTrId("CommonRefreshButtonTitle")
    Accessible.onPressAction: trigger()
    Keys.onSpacePressed: trigger()
    Keys.onReturnPressed: trigger()
    Keys.onEnterPressed: trigger()

    Rectangle {
        anchors.centerIn: parent
        width: 44
        height: 44
        radius: 22
        color: mouseArea.pressed ? Qt.rgba(1, 1, 1, 0.85) : mouseArea.containsMouse ? Qt.rgba(1, 1, 1, 0.7) : Qt.rgba(1, 1, 1, 0.55)
        border.width: button.activeFocus ? 2 : 0
        border.color: button.iconColor

        // Three quarters of a ring with an arrow head at its end.
        Canvas {
            anchors.centerIn: parent
            width: 26
            height: 26
            onPaint: {
                const ctx = getContext("2d");
                ctx.reset();
                ctx.strokeStyle = button.iconColor;
                ctx.fillStyle = button.iconColor;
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

    MouseArea {
        id: mouseArea
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: button.trigger()
    }
}
