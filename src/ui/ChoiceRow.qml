import QtQuick
import Ostrel

// One row of a list of choices (DNS resolvers, languages): an optional leading item, a title with an
// optional line under it, and the check picture at the end of the chosen row. While held down the row is
// shaded; `pressedChanged` tells the owner, which keeps the pressed row in its state.
//     ChoiceRow { title: modelData.title; checked: modelData.selected; shaded: state.pressedIndex === index
//                 onPressedChanged: pressed ? state.rowPressed(index) : state.rowReleased()
//                 action: () => state.rowTapped(index) }
PressableRow {
    id: row

    property string title: ""
    property string subtitle: ""
    property bool checked: false
    default property alias leadingItems: row.leading

    height: subtitle === "" ? Theme.rowHeight : Theme.rowHeightTall
    // A subtitle that only repeats the title ("English" in English) is said once.
    text: subtitle === "" || subtitle === title ? title : title + ", " + subtitle
    Accessible.role: Accessible.RadioButton
    Accessible.checkable: true
    Accessible.checked: checked

    trailing: Image {
        objectName: row.objectName + "Check"
        visible: row.checked
        width: Theme.checkMarkSize
        height: Theme.checkMarkSize
        source: "qrc:/assets/images/selected.png"
        sourceSize.width: 2 * width
        sourceSize.height: 2 * height
    }

    Column {
        width: parent.width
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2

        Text {
            textFormat: Text.PlainText
            width: parent.width
            text: row.title
            color: Theme.ink
            font.pixelSize: Theme.fontField
            elide: Text.ElideRight
        }

        Text {
            textFormat: Text.PlainText
            width: parent.width
            visible: row.subtitle !== ""
            text: row.subtitle
            color: Theme.inkMuted
            font.pixelSize: Theme.fontSmall
            elide: Text.ElideRight
        }
    }
}
