import QtQuick
import Ostrel

// One plan of the purchase screen, the delegate of its plan list: the name, the total price and, when
// the plan has one, the price per day. The selected card is shaded; the screen gives the `action` that
// selects it (a tap, Enter or Space).
Pressable {
    id: card

    required property int index
    required property string name
    required property string totalPriceText
    required property string perDayPriceText // empty: no per-day line
    required property bool selected

    objectName: "planCard" + index
    height: 112
    text: name + ", " + totalPriceText
    focusRadius: Theme.radiusPanel
    Accessible.role: Accessible.RadioButton
    Accessible.checkable: true
    Accessible.checked: selected

    BoxWithShadows {
        anchors.fill: parent
        radius: Theme.radiusPanel
        padding: 0
    }

    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusPanel
        color: card.selected ? Theme.selectedShade : card.hovered ? Theme.rowHover : "transparent"
        border.width: card.selected ? 2 : 0
        border.color: Theme.brandStart
    }

    Column {
        anchors.centerIn: parent
        width: parent.width - 20
        spacing: 4

        Text {
            objectName: card.objectName + "Name"
            textFormat: Text.PlainText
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
            textFormat: Text.PlainText
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: card.totalPriceText
            color: Theme.accentStrong
            font.pixelSize: Theme.fontTitle
            font.weight: Font.Bold
            // A long price is drawn smaller to fit the card, on one line (cut only when even that fails).
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Theme.fontCaption
            elide: Text.ElideRight
        }

        Text {
            objectName: card.objectName + "PerDay"
            textFormat: Text.PlainText
            visible: card.perDayPriceText !== ""
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: card.perDayPriceText
            color: Theme.inkMuted
            font.pixelSize: Theme.fontSmall
            elide: Text.ElideRight
        }
    }
}
