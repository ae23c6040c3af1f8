import QtQuick
import Ostrel

// One plan of the purchase screen, the delegate of its plan list: the name, the total price and, when
// the plan has one, the price per day. The selected card is shaded; a tap (or Enter / Space) selects it.
Item {
    id: card

    required property int index
    required property string name
    required property string totalPriceText
    required property string perDayPriceText // empty: no per-day line
    required property bool selected

    signal tapped()

    objectName: "planCard" + index
    height: 112
    activeFocusOnTab: true
    Accessible.role: Accessible.RadioButton
    Accessible.name: name + ", " + totalPriceText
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
            text: card.name
            color: Theme.ink
            font.pixelSize: Theme.fontField
            font.weight: Font.Medium
            elide: Text.ElideRight
        }

        Text {
            objectName: card.objectName + "Total"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: card.totalPriceText
            color: Theme.accentStrong
            font.pixelSize: Theme.fontTitle
            font.weight: Font.Bold
        }

        Text {
            objectName: card.objectName + "PerDay"
            visible: card.perDayPriceText !== ""
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: card.perDayPriceText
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
