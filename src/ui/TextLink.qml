import QtQuick

// A flat text button: bold, underlined, light blue. `action` is what a press calls.
//     TextLink { text: qsTrId("MainScreenCustomerSupportButtonTitle"); action: screenState.openSupportChat }
Item {
    id: link

    property string text: ""
    property var action: null
    property int fontSize: 18

    function trigger() {
        if (typeof action === "function")
            action();
    }

    implicitWidth: label.implicitWidth + 16
    implicitHeight: Math.max(40, label.implicitHeight + 12)
    activeFocusOnTab: true
    Accessible.role: Accessible.Link
    Accessible.name: text
    Accessible.onPressAction: trigger()
    Keys.onSpacePressed: trigger()
    Keys.onReturnPressed: trigger()
    Keys.onEnterPressed: trigger()

    Rectangle {
        anchors.fill: parent
        radius: 6
        color: mouseArea.pressed ? Qt.rgba(0.38, 0.66, 0.96, 0.16) : mouseArea.containsMouse || link.activeFocus ? Qt.rgba(0.38, 0.66, 0.96, 0.08) : "transparent"
    }

    Text {
        id: label
        anchors.centerIn: parent
        width: Math.min(implicitWidth, link.width - 16)
        text: link.text
        color: Theme.link
        font.pixelSize: link.fontSize
        font.bold: true
        font.underline: true
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
    }

    MouseArea {
        id: mouseArea
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: link.trigger()
    }
}
