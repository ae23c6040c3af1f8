import QtQuick
import Ostrel

// A tappable card of the affiliate hub: a picture, a title, an optional trailing part (the children) and
// the arrow. A Pressable: Tab reaches it, Enter and Space press it, screen readers read its title.
//     AffiliateMenuCard { icon: "qrc:/assets/images/agent.png"; iconWidth: 18; text: qsTrId("...")
//                         action: screenState.openAgentDetails }
Pressable {
    id: card

    property url icon
    property real iconWidth: 20
    property real iconHeight: 20
    default property alias trailing: trailingSlot.data

    width: parent ? parent.width : implicitWidth
    implicitWidth: 320
    height: 64
    focusRadius: Theme.radiusCard

    BoxWithShadows {
        anchors.fill: parent
        radius: Theme.radiusCard
        padding: 0
    }

    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusCard
        color: card.pressed ? Theme.rowPressed : card.hovered ? Theme.rowHover : "transparent"
    }

    Image {
        id: picture
        x: 20
        anchors.verticalCenter: parent.verticalCenter
        width: card.iconWidth
        height: card.iconHeight
        source: card.icon
        sourceSize.width: 2 * width
        sourceSize.height: 2 * height
        fillMode: Image.PreserveAspectFit
        smooth: true
    }

    Text {
        textFormat: Text.PlainText
        anchors.left: picture.right
        anchors.leftMargin: 14
        anchors.right: trailingSlot.left
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        text: card.text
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
        sourceSize.width: 32
        sourceSize.height: 32
        fillMode: Image.PreserveAspectFit
    }
}
