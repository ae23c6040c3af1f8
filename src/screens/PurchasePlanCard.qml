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
        radius: Theme.radiusPanel
        padding: 0
    }

    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusPanel
        color: card.selected ? Theme.selectedShade : area.containsMouse ? Theme.rowHover : "transparent"
        border.width: card.selected || card.activeFocus ? 2 : 0
        border.color: card.activeFocus ? Theme.focusRing : Theme.brandStart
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
            color: Theme.ink
            font.pixelSize: Theme.fontField
            font.weight: Font.Medium
            elide: Text.ElideRight
        }

        Text {
            objectName: card.objectName + "Total"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: card.totalText
            color: Theme.accentStrong
            font.pixelSize: Theme.fontTitle
            font.weight: Font.Bold
        }

        Text {
            objectName: card.objectName + "PerDay"
            visible: card.perDayText !== ""
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: card.perDayText
            color: Theme.inkMuted
            font.pixelSize: Theme.fontSmall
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
