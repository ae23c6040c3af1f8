import QtQuick
import QtQuick.Shapes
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
    readonly property color iconColor: "#2196F3"

    width: 80
    height: 80
    Component.onCompleted: available = Navigator.canPop

    Rectangle {
        id: disc
        anchors.centerIn: parent
        visible: root.available
        width: 44
        height: 44
        radius: 22
        color: mouseArea.pressed ? Qt.rgba(1, 1, 1, 0.85) : mouseArea.containsMouse ? Qt.rgba(1, 1, 1, 0.7) : Qt.rgba(1, 1, 1, 0.55)

        // The icons are 26 × 26, drawn on a 24-unit grid.
        Shape {
            anchors.centerIn: parent
            width: 26
            height: 26
            antialiasing: true
            scale: 26 / 24
            visible: !root.cancel
            ShapePath {
                strokeColor: root.iconColor
                strokeWidth: 2.2
                fillColor: "transparent"
                capStyle: ShapePath.RoundCap
                joinStyle: ShapePath.RoundJoin
                startX: 20; startY: 12
                PathLine { x: 5; y: 12 }
                PathMove { x: 11.5; y: 5.5 }
                PathLine { x: 5; y: 12 }
                PathLine { x: 11.5; y: 18.5 }
            }
        }

        Shape {
            anchors.centerIn: parent
            width: 26
            height: 26
            antialiasing: true
            scale: 26 / 24
            visible: root.cancel
            ShapePath {
                strokeColor: root.iconColor
                strokeWidth: 2
                fillColor: "transparent"
                capStyle: ShapePath.RoundCap
                startX: 22; startY: 12
                PathArc { x: 2; y: 12; radiusX: 10; radiusY: 10 }
                PathArc { x: 22; y: 12; radiusX: 10; radiusY: 10 }
                PathMove { x: 8.5; y: 8.5 }
                PathLine { x: 15.5; y: 15.5 }
                PathMove { x: 15.5; y: 8.5 }
                PathLine { x: 8.5; y: 15.5 }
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
