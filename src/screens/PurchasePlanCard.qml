import QtQuick
import Ostrel

// One plan of the purchase screen: its name, total price and, when it has one, its price per day. The
// selected card is shaded; a tap (or Enter / Space) selects it.
Item {
    id: card

    property string planName: ""
    property string totalText: ""
    property string perDayText: ""
    property bool selected: false

    signal tapped()

    height: 112
    activeFocusOnTab: true
    Accessible.role: Accessible.RadioButton
    Accessible.name: planName + ", " + totalText
    Accessible.checkable: true
    Accessible.checked: selected
    Accessible.onPressAction: tapped()
    Keys.onSpacePressed: tapped()
    Keys.onReturnPressed: tapped()
    Keys.onEnterPressed: tapped()

    BoxWithShadows {
        anchors.fill: parent
        radius: 14
        padding: 0
    }

    Rectangle {
        anchors.fill: parent
        radius: 14
        color: card.selected ? "#E6EEFD" : area.containsMouse ? "#F6F9FE" : "transparent"
        border.width: card.selected ? 2 : card.activeFocus ? 1 : 0
        border.color: card.selected ? "#6C97EF" : "#9DB7EE"
    }

    Column {
        anchors.centerIn: parent
        width: parent.width - 20
        spacing: 4

        Text {
            objectName: card.objectName + "Name"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: card.planName
            color: "#2D3A4F"
            font.pixelSize: 16
            font.weight: Font.Medium
            elide: Text.ElideRight
        }

        Text {
            objectName: card.objectName + "Total"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: card.totalText
            color: "#4F6FD8"
            font.pixelSize: 24
            font.weight: Font.Bold
        }

        Text {
            objectName: card.objectName + "PerDay"
            visible: card.perDayText !== ""
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: card.perDayText
            color: "#8A94A6"
            font.pixelSize: 13
            elide: Text.ElideRight
        }
    }

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: card.tapped()
    }
}
