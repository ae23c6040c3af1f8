import QtQuick
import QtQuick.Templates as T
import Ostrel

// The window's one modal dialog: shows the dialog host's current dialog (title, text, buttons in a row
// at the bottom right). A tap outside or Escape closes it without a button.
// It is modal for the keyboard and for screen readers too: it takes the focus to its first button (the
// default) when it opens, Tab and Shift+Tab cycle through its buttons, Return, Enter and Space press the
// focused one, and the focus goes back where it was when the dialog closes (unless the screen moves it
// as it closes). Screen readers hear a dialog named by its title (or its text when it has none), with its
// text as the description.
T.Popup {
    id: popup

    // The button that closed the dialog, or -1 while none did (Escape, a tap outside, the host).
    property int choice: -1
    // Where the keyboard focus was before the dialog took it.
    property Item focusBefore: null

    // Closes the dialog as if its button `index` was pressed; the host hears it once the popup is closed.
    function choose(index) {
        popup.choice = index;
        popup.close();
    }

    function buttonAt(index) {
        return buttonRepeater.itemAt(Dialogs.buttons.length - 1 - index);
    }

    // The next button after `index` in the reading order (`step` 1) or before it (-1), round the row.
    function focusNextButton(index, step) {
        const count = Dialogs.buttons.length;
        const next = popup.buttonAt((index + step + count) % count);
        if (next)
            next.forceActiveFocus(step > 0 ? Qt.TabFocusReason : Qt.BacktabFocusReason);
    }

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

    // Screen readers find the popup's own item (a dialog); the attached properties cannot be given to the
    // popup itself.
    Binding {
        target: popup.contentItem.parent
        property: "Accessible.name"
        value: Dialogs.title !== "" ? Dialogs.title : Dialogs.text
    }
    Binding {
        target: popup.contentItem.parent
        property: "Accessible.description"
        value: Dialogs.text
    }

    onAboutToShow: {
        const focused = popup.parent ? popup.parent.Window.activeFocusItem : null;
        popup.focusBefore = focused;
        popup.choice = -1;
    }
    onOpened: popup.focusNextButton(-1, 1)

    // The host hears first: a screen acting on the close (moving the focus to a field of its own) has the
    // last word, and only a focus left nowhere goes back where it was.
    onClosed: {
        const before = popup.focusBefore;
        Dialogs.finish(popup.choice);
        if (popup.visible) {
            // The next dialog opened at once: the focus returns there once that one closes.
            popup.focusBefore = before;
            return;
        }
        popup.focusBefore = null;
        const focused = popup.parent ? popup.parent.Window.activeFocusItem : null;
        if (before && (focused === null || focused === popup.parent.Window.contentItem))
            before.forceActiveFocus();
    }

    Connections {
        target: Dialogs
        function onCurrentChanged() {
            if (Dialogs.open) {
                popup.open();
                // The next dialog, shown in the same popup, takes the focus as a new one does.
                if (popup.opened)
                    popup.focusNextButton(-1, 1);
            } else {
                popup.close();
            }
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
                id: buttonRepeater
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
                    focusPolicy: Qt.StrongFocus
                    // The buttons call the popup by its id (Qt 6.4 has no ComponentBehavior: Bound).
                    // qmllint disable unqualified
                    onClicked: popup.choose(buttonIndex)
                    Keys.onReturnPressed: popup.choose(buttonIndex)
                    Keys.onEnterPressed: popup.choose(buttonIndex)
                    Keys.onTabPressed: popup.focusNextButton(buttonIndex, 1)
                    Keys.onBacktabPressed: popup.focusNextButton(buttonIndex, -1)
                    Accessible.role: Accessible.Button
                    Accessible.name: text
                    Accessible.onPressAction: popup.choose(buttonIndex)
                    // qmllint enable unqualified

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
