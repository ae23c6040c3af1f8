import QtQuick
import Ostrel

// A tappable card of the affiliate hub: a picture, a title, an optional trailing part (the children) and
// the arrow. Reachable with Tab; Enter and Space press it.
//     AffiliateMenuCard { icon: "qrc:/assets/images/agent.png"; iconWidth: 18; title: qsTrId("...")
//                         action: screenState.openAgentDetails }
Item {
    id: card

    property url icon
    property real iconWidth: 20
    property real iconHeight: 20
    property string title: ""
    property var action: null
    default property alias trailing: trailingSlot.data

    function trigger() {
        if (typeof action === "function")
            action();
    }

    width: parent ? parent.width : implicitWidth
    implicitWidth: 320
    height: 64
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: title
    Accessible.onPressAction: trigger()
    Keys.onSpacePressed: trigger()
    Keys.onReturnPressed: trigger()
    Keys.onEnterPressed: trigger()

    BoxWithShadows {
        anchors.fill: parent
        radius: Theme.radiusCard
        padding: 0
    }

    // Hover, press and keyboard focus.
    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusCard
        color: mouseArea.pressed ? Theme.rowPressed : mouseArea.containsMouse ? Theme.rowHover : "transparent"
        border.width: card.activeFocus ? 2 : 0
        border.color: Theme.focusRing
    }

    Image {
        id: picture
        x: 20
        anchors.verticalCenter: parent.verticalCenter
        width: card.iconWidth
        height: card.iconHeight
        source: card.icon
        sourceSize: Qt.size(2 * width, 2 * height)
        fillMode: Image.PreserveAspectFit
        smooth: true
    }

    Text {
        anchors.left: picture.right
        anchors.leftMargin: 14
        anchors.right: trailingSlot.left
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        text: card.title
        color: Theme.ink
        font.pixelSize: Theme.fontField
        elide: Text.ElideRight
    }

    Item {
        id: trailingSlot
        anchors.right: arrow.left
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        width: childrenRect.width
        height: childrenRect.height
    }

    Image {
        id: arrow
        anchors.right: parent.right
        anchors.rightMargin: 18
        anchors.verticalCenter: parent.verticalCenter
        width: 16
        height: 16
        source: "qrc:/assets/images/arrow_right.png"
        sourceSize: Qt.size(32, 32)
        fillMode: Image.PreserveAspectFit
    }

    MouseArea {
        id: mouseArea
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: card.trigger()
    }
}
