import QtQuick
import Ostrel

// One payment method of the purchase screen: its icon, its name and at the right end the selected or
// unselected mark. A tap (or Enter / Space) selects it.
Item {
    id: row

    property string methodName: ""
    // Empty: the method has no icon, and a blank 16 × 16 box stands in its place.
    property string iconSource: ""
    property bool selected: false
    // Draws the divider above the row (every row but the first).
    property bool divided: false

    signal tapped()

    height: 60
    activeFocusOnTab: true
    Accessible.role: Accessible.RadioButton
    Accessible.name: methodName
    Accessible.checkable: true
    Accessible.checked: selected
    Accessible.onPressAction: tapped()
    Keys.onSpacePressed: tapped()
    Keys.onReturnPressed: tapped()
    Keys.onEnterPressed: tapped()

    Rectangle {
        anchors.fill: parent
        anchors.margins: 1
        radius: 10
        color: area.pressed ? Theme.rowPressed : area.containsMouse ? Theme.rowHover : "transparent"
        border.width: row.activeFocus ? 2 : 0
        border.color: Theme.focusRing
    }

    Rectangle {
        visible: row.divided
        x: 18
        width: parent.width - 36
        height: 1
        color: Theme.divider
    }

    Item {
        id: iconSlot
        x: 18
        anchors.verticalCenter: parent.verticalCenter
        width: row.iconSource !== "" ? 32 : 16
        height: width

        Image {
            objectName: row.objectName + "Icon"
            anchors.fill: parent
            visible: row.iconSource !== ""
            source: row.iconSource
            sourceSize: Qt.size(64, 64)
            fillMode: Image.PreserveAspectFit
            asynchronous: true
        }
    }

    Text {
        objectName: row.objectName + "Name"
        anchors.left: iconSlot.right
        anchors.leftMargin: 14
        anchors.right: markSlot.left
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        text: row.methodName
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
            sourceSize: Qt.size(64, 64)
        }
    }

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: row.tapped()
    }
}
