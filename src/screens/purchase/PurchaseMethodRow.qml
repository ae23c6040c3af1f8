import QtQuick
import Ostrel

// One payment method of the purchase screen, the delegate of its method list: the icon, the name and at
// the right end the selected or unselected mark. The screen gives the `action` that selects it (a tap,
// Enter or Space).
Pressable {
    id: row

    required property int index
    required property string name
    // Empty: the method has no icon, and a blank 16 × 16 box stands in its place.
    required property string icon
    required property bool selected

    objectName: "methodRow" + index
    height: 60
    text: name
    focusRadius: Theme.radiusRow
    Accessible.role: Accessible.RadioButton
    Accessible.checkable: true
    Accessible.checked: selected

    Rectangle {
        anchors.fill: parent
        anchors.margins: 1
        radius: Theme.radiusRow
        color: row.pressed ? Theme.rowPressed : row.hovered ? Theme.rowHover : "transparent"
    }

    Rectangle {
        visible: row.index > 0 // the divider between rows
        x: 18
        width: parent.width - 36
        height: 1
        color: Theme.divider
    }

    Item {
        id: iconSlot
        x: 18
        anchors.verticalCenter: parent.verticalCenter
        width: row.icon !== "" ? 32 : 16
        height: width

        Image {
            objectName: row.objectName + "Icon"
            anchors.fill: parent
            visible: row.icon !== ""
            source: row.icon
            sourceSize.width: 64
            sourceSize.height: 64
            fillMode: Image.PreserveAspectFit
            asynchronous: true
        }
    }

    Text {
        objectName: row.objectName + "Name"
        textFormat: Text.PlainText
        anchors.left: iconSlot.right
        anchors.leftMargin: 14
        anchors.right: markSlot.left
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        text: row.name
        color: Theme.ink
        font.pixelSize: Theme.fontField
        elide: Text.ElideRight
    }

    // The marks differ in size (32 and 16) and share one centre.
    Item {
        id: markSlot
        anchors.right: parent.right
        anchors.rightMargin: 14
        anchors.verticalCenter: parent.verticalCenter
        width: 32
        height: 32

        Image {
            objectName: row.objectName + "Mark"
            anchors.centerIn: parent
            width: row.selected ? 32 : 16
            height: width
            source: row.selected ? "qrc:/assets/images/selected_method.png" : "qrc:/assets/images/unselected_method.png"
            sourceSize.width: 64
            sourceSize.height: 64
        }
    }

}
