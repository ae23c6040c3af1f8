import QtQuick

// One row of a list of choices (DNS resolvers, languages): an optional leading item, a title with an
// optional line under it, and the check picture at the end of the chosen row. While held down the row is
// shaded; `pressedChanged` tells the owner, which keeps the pressed row in its state.
//     ChoiceRow { title: modelData.title; checked: modelData.selected; shaded: state.pressedIndex === index
//                 onPressedChanged: pressed ? state.rowPressed(index) : state.rowReleased()
//                 onActivated: state.rowTapped(index) }
Item {
    id: row

    property string title: ""
    property string subtitle: ""
    property bool checked: false
    property bool shaded: false
    property bool divider: false
    readonly property alias pressed: area.pressed
    default property alias leading: leadingSlot.data

    signal activated

    width: parent ? parent.width : implicitWidth
    implicitWidth: 320
    height: subtitle === "" ? 52 : 64
    activeFocusOnTab: true
    Accessible.role: Accessible.RadioButton
    Accessible.name: subtitle === "" ? title : title + ", " + subtitle
    Accessible.checkable: true
    Accessible.checked: checked
    Accessible.onPressAction: activated()
    Keys.onSpacePressed: activated()
    Keys.onReturnPressed: activated()

    Rectangle {
        anchors.fill: parent
        color: row.shaded ? Theme.rowTint : area.containsMouse ? Theme.rowHover : "transparent"
        border.width: row.activeFocus ? 2 : 0
        border.color: Theme.focusRing
    }

    Rectangle {
        visible: row.divider
        x: 16
        width: parent.width - 32
        height: 1
        color: Theme.divider
    }

    Row {
        id: leadingSlot
        x: 16
        anchors.verticalCenter: parent.verticalCenter
    }

    Column {
        anchors.left: leadingSlot.right
        anchors.leftMargin: leadingSlot.width > 0 ? 12 : 0
        anchors.right: mark.left
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2

        Text {
            width: parent.width
            text: row.title
            color: Theme.ink
            font.pixelSize: 16
            elide: Text.ElideRight
        }

        Text {
            width: parent.width
            visible: row.subtitle !== ""
            text: row.subtitle
            color: Theme.inkMuted
            font.pixelSize: 13
            elide: Text.ElideRight
        }
    }

    Image {
        id: mark
        objectName: row.objectName + "Check"
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        visible: row.checked
        width: 22
        height: 22
        source: "qrc:/assets/images/selected.png"
        sourceSize.width: 44
        sourceSize.height: 44
    }

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: row.activated()
    }
}
