import QtQuick
import Ostrel

// The round back or cancel button of the title bar; both go back one route. On the first route of the
// stack (nothing to go back to) it is an empty 80-wide box.
Item {
    id: root

    // true: a circled cross; false: a back arrow.
    property bool cancel: false
    // Whether there was a route to go back to when this page was built. Read once: the first page must
    // not grow a back button while another page is pushed over it.
    property bool available: false
    readonly property color iconColor: Theme.accent

    width: 80
    height: 80
    Component.onCompleted: available = Navigator.canPop

    // Built only when there is somewhere to go back to.
    Loader {
        anchors.centerIn: parent
        active: root.available
        sourceComponent: disc
    }

    // A stroke of the icon: a rounded bar from its centre, turned by `angle` degrees.
    component Stroke: Rectangle {
        property real angle: 0
        property real length: 10
        width: length
        height: 2.4
        radius: 1.2
        color: root.iconColor
        antialiasing: true
        rotation: angle
    }

    Component {
        id: disc

        Rectangle {
            width: 44
            height: 44
            radius: 22
            color: mouseArea.pressed ? Qt.rgba(1, 1, 1, 0.85) : mouseArea.containsMouse ? Qt.rgba(1, 1, 1, 0.7) : Qt.rgba(1, 1, 1, 0.55)

            // The icon: 26 × 26. Drawn from plain boxes: the software renderer draws them cheaply.
            Item {
                anchors.centerIn: parent
                width: 26
                height: 26

                // Back arrow: a shaft and two barbs meeting at the tip on the left.
                Item {
                    anchors.fill: parent
                    visible: !root.cancel
                    Stroke { x: 5; y: 11.8; length: 16 }
                    Stroke { x: 5; y: 11.8; length: 9.5; angle: -45; transformOrigin: Item.Left }
                    Stroke { x: 5; y: 11.8; length: 9.5; angle: 45; transformOrigin: Item.Left }
                }

                // Cancel: a ring with a cross.
                Item {
                    anchors.fill: parent
                    visible: root.cancel
                    Rectangle {
                        anchors.fill: parent
                        anchors.margins: 2
                        radius: width / 2
                        color: "transparent"
                        border.color: root.iconColor
                        border.width: 2.2
                        antialiasing: true
                    }
                    Stroke { anchors.centerIn: parent; length: 11; angle: 45 }
                    Stroke { anchors.centerIn: parent; length: 11; angle: -45 }
                }
            }

            MouseArea {
                id: mouseArea
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: Navigator.pop()
            }
        }
    }
}
