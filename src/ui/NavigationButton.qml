import QtQuick
import Ostrel

// The round back or cancel button of the title bar; both go back one route, on a press, on Enter or
// Space while focused, and on Esc anywhere on the page (unless a dialog is open: Esc is the dialog's).
// On the first route of the stack (nothing to go back to) it is an empty 80-wide box.
Item {
    id: root

    // true: a circled cross; false: a back arrow.
    property bool cancel: false
    // Whether there was a route to go back to when this page was built. Read once: the first page must
    // not grow a back button while another page is pushed over it.
    property bool available: false
    // Shown, but does not go back (a request runs that the page must see to its end).
    property bool blocked: false

    function goBack() {
        Navigator.pop();
    }

    width: 80
    height: 80
    Component.onCompleted: available = Navigator.canPop

    Shortcut {
        sequences: ["Esc"]
        enabled: root.available && root.visible && !root.blocked && !Dialogs.open
        onActivated: root.goBack()
    }

    Pressable {
        objectName: root.objectName + "Disc"
        anchors.centerIn: parent
        visible: root.available
        width: Theme.roundButtonSize
        height: Theme.roundButtonSize
        focusRadius: height / 2
        text: root.cancel ? qsTranslate("QShortcut", "Cancel") : qsTranslate("QShortcut", "Back")
        action: root.available && !root.blocked ? root.goBack : null

        Rectangle {
            anchors.fill: parent
            radius: height / 2
            color: parent.pressed ? Theme.glassPressed : parent.hovered ? Theme.glassHover : Theme.glass
        }

        Image {
            anchors.centerIn: parent
            width: 26
            height: 26
            source: root.cancel ? "qrc:/assets/images/cancel.png" : "qrc:/assets/images/back.png"
            sourceSize.width: 104
            sourceSize.height: 104
            smooth: true
        }
    }
}
