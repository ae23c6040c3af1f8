import QtQuick

// A flat text button: bold, underlined, light blue, on the Pressable base. `action` is what a press calls.
//     TextLink { text: qsTrId("MainScreenCustomerSupportButtonTitle"); action: screenState.openSupportChat }
Pressable {
    id: link

    property int fontSize: Theme.fontButton
    property color color: Theme.link

    implicitWidth: label.implicitWidth + 16
    implicitHeight: Math.max(40, label.implicitHeight + 12)
    focusRadius: Theme.radiusField
    Accessible.role: Accessible.Link

    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusField
        color: link.pressed ? Theme.linkPressed : link.hovered ? Theme.linkHover : "transparent"
    }

    Text {
        id: label
        textFormat: Text.PlainText
        anchors.centerIn: parent
        width: Math.min(implicitWidth, link.width - 16)
        text: link.text
        color: link.color
        font.pixelSize: link.fontSize
        font.bold: true
        font.underline: true
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
    }
}
