import QtQuick
import QtQuick.Templates as T
import Ostrel

// The window's one modal dialog: shows the dialog host's current dialog (title, text, buttons in a row
// at the bottom right). A tap outside or Escape closes it without a button.
T.Popup {
    id: popup

    objectName: "dialogPopup"
    parent: T.Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(parent ? parent.width - 48 : 320, 340)
    modal: true
    focus: true
    closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutside
    padding: 24
    bottomPadding: 8
    // The templates leave a popup's size to the style: without one it has to be given.
    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset, contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset, contentHeight + topPadding + bottomPadding)

    // Closing the popup with a button has already told the host; any other close is a dismissal.
    onClosed: Dialogs.finish(-1)

    Connections {
        target: Dialogs
        function onCurrentChanged() {
            if (Dialogs.open)
                popup.open();
            else
                popup.close();
        }
    }

    T.Overlay.modal: Rectangle {
        color: Theme.scrim
        Behavior on opacity { NumberAnimation { duration: 150 } }
    }

    enter: Transition {
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 150 }
        NumberAnimation { property: "scale"; from: 0.92; to: 1; duration: 150; easing.type: Easing.OutCubic }
    }
    exit: Transition {
        NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 100 }
    }

    background: Rectangle {
        radius: Theme.radiusCard
        color: Theme.surface
        // A soft shadow under the card, as layered translucent boxes (no shader effects).
        Repeater {
            model: 4
            Rectangle {
                required property int index
                z: -1
                anchors.fill: parent
                anchors.margins: -(index + 1) * 2
                anchors.topMargin: -(index + 1)
                radius: 8 + (index + 1) * 2
                color: Qt.rgba(0, 0, 0, 0.05)
            }
        }
    }

    // The ids below belong to the button delegates, made when the dialog opens.
    // qmllint disable deferred-property-id
    contentItem: Column {
        // qmllint enable deferred-property-id
        spacing: 16

        Text {
            objectName: "dialogTitle"
            visible: text !== ""
            width: parent.width
            text: Dialogs.title
            textFormat: Text.PlainText // texts from the service may hold markup
            font.pixelSize: Theme.fontDialogTitle
            font.weight: Font.Medium
            color: Theme.textPrimary
            wrapMode: Text.Wrap
        }

        Text {
            objectName: "dialogText"
            width: parent.width
            text: Dialogs.text
            textFormat: Text.PlainText
            font.pixelSize: Theme.fontField
            color: Theme.textSecondary
            wrapMode: Text.Wrap
            lineHeight: 1.2
        }

        Flow {
            width: parent.width
            layoutDirection: Qt.RightToLeft
            spacing: 4

            // Right to left: the last button is the rightmost, as in the button order given.
            Repeater {
                model: Array.from(Dialogs.buttons).reverse()

                T.AbstractButton {
                    id: dialogButton
                    required property int index
                    required property string modelData
                    readonly property int buttonIndex: Dialogs.buttons.length - 1 - index

                    objectName: "dialogButton" + buttonIndex
                    text: modelData
                    padding: 12
                    implicitWidth: Math.max(64, implicitContentWidth + 2 * padding)
                    implicitHeight: 44
                    onClicked: Dialogs.finish(buttonIndex)
                    Keys.onReturnPressed: Dialogs.finish(buttonIndex)
                    Keys.onEnterPressed: Dialogs.finish(buttonIndex)

                    background: Rectangle {
                        radius: Theme.radiusSmall
                        border.width: dialogButton.visualFocus ? 2 : 0
                        border.color: Theme.focusRing
                        color: dialogButton.pressed ? Theme.actionPressed : dialogButton.hovered ? Theme.actionHover : "transparent"
                    }
                    contentItem: Text {
                        textFormat: Text.PlainText
                        text: dialogButton.text
                        font.pixelSize: Theme.fontBody
                        font.weight: Font.Medium
                        color: Theme.accent
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }
                }
            }
        }
    }
}
