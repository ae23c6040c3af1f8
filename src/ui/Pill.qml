import QtQuick

// A small rounded label with a picture, pressed like a button (the PRO badge and the upgrade button).
//     Pill { icon: "qrc:/assets/images/pro.png"; text: "PRO"; textColor: Theme.warning; action: screenState.openAccount }
Pressable {
    id: pill

    property url icon
    property color textColor: Theme.textPrimary

    width: pillRow.width + 24
    height: 36
    focusRadius: height / 2

    Rectangle {
        anchors.fill: parent
        radius: pill.height / 2
        color: pill.pressed ? Theme.rowPressed : Theme.surface
        border.color: Qt.rgba(1, 1, 1, 0.9)
    }

    Row {
        id: pillRow
        anchors.centerIn: parent
        spacing: 6
        Image {
            anchors.verticalCenter: parent.verticalCenter
            width: 22
            height: 22
            source: pill.icon
            sourceSize.width: 44
            sourceSize.height: 44
        }
        Text {
            textFormat: Text.PlainText
            anchors.verticalCenter: parent.verticalCenter
            text: pill.text
            color: pill.textColor
            font.pixelSize: Theme.fontCaption
            font.bold: true
        }
    }
}
