import QtQuick

// One column of a statistics row: a caption over a value in fixed-width digits (the main screen's
// time and traffic), and a smaller detail under it when there is one (a speed). `valueName` names the
// value's text item for tests.
Column {
    id: column

    property string label
    property string value
    property string valueName
    property string detail

    spacing: 4

    Text {
        textFormat: Text.PlainText
        anchors.horizontalCenter: parent.horizontalCenter
        text: column.label
        color: Theme.inkMuted
        font.pixelSize: Theme.fontCaption
    }
    Text {
        objectName: column.valueName
        textFormat: Text.PlainText
        anchors.horizontalCenter: parent.horizontalCenter
        text: column.value
        color: Theme.ink
        font.pixelSize: Theme.fontAppBar
        font.weight: Font.DemiBold
        font.family: "DejaVu Sans Mono"
    }
    Text {
        visible: column.detail !== ""
        textFormat: Text.PlainText
        anchors.horizontalCenter: parent.horizontalCenter
        text: column.detail
        color: Theme.inkMuted
        font.pixelSize: Theme.fontCaption
        font.family: "DejaVu Sans Mono"
    }
}
