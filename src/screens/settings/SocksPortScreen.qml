import QtQuick
import Ostrel

// The local SOCKS ports: layout and bindings only. SocksPortScreenState filters and reads the fields,
// checks the ports with the background service and saves them; it asks for focus moves by a signal.
Rectangle {
    id: screen

    required property Route route

    color: Theme.pageBackground

    SocksPortScreenState {
        id: screenState
        route: screen.route
        objectName: "socksPortScreenState"
        onFocusRequested: field => (field === SocksPortScreenState.Socks5Field ? socks5Field : socks4Field).forceActiveFocus()
    }

    DecorativeBackground {}

    // One port: its title, the field (digits and underscores only) and the warning of the opening check.
    component PortEntry: Column {
        id: entry

        property string title: ""
        property string hint: ""
        property string text: ""
        property bool available: true
        property alias field: field

        signal edited(string text)
        signal accepted

        width: parent.width
        spacing: 6

        Text {
            textFormat: Text.PlainText
            text: entry.title
            color: Theme.ink
            font.pixelSize: Theme.fontField
            font.weight: Font.Medium
        }

        FormField {
            id: field
            objectName: entry.objectName + "Field"
            width: parent.width
            icon: "qrc:/assets/images/affiliate.png"
            hint: entry.hint
            inputMethodHints: Qt.ImhDigitsOnly
            Component.onCompleted: text = entry.text
            onAccepted: entry.accepted()
            // A character the state does not keep is dropped from the field at once.
            onTextEdited: {
                entry.edited(text);
                if (text !== entry.text)
                    text = entry.text;
            }
        }

        // The state changed the text itself (a number put back in plain decimal).
        onTextChanged: if (field.text !== text) field.text = text

        Text {
            objectName: entry.objectName + "Warning"
            textFormat: Text.PlainText
            visible: !entry.available
            text: qsTrId("SocksPortScreenPortIsNotAvailableWarningText")
            color: Theme.error
            font.pixelSize: Theme.fontSmall
        }
    }

    ScrollerWithFooter {
        anchors.fill: parent

        AppBar {
            title: qsTrId("SocksPortScreenAppBarTitle")
        }

        Item {
            width: parent.width
            height: card.height + 40

            BoxWithShadows {
                id: card
                x: 20
                y: 8
                width: parent.width - 40
                radius: Theme.radiusPanel
                padding: 20

                Column {
                    width: parent.width
                    spacing: 20

                    PortEntry {
                        id: socks5
                        objectName: "socks5"
                        title: qsTrId("SocksPortScreenSOCKS5Title")
                        hint: qsTrId("SocksPortScreenPort5InputHintText")
                        text: screenState.socks5Text
                        available: screenState.socks5Available
                        onEdited: value => screenState.socks5Text = value
                        onAccepted: screenState.confirmPressed()
                    }

                    PortEntry {
                        id: socks4
                        objectName: "socks4"
                        title: qsTrId("SocksPortScreenSOCKS4Title")
                        hint: qsTrId("SocksPortScreenPort4InputHintText")
                        text: screenState.socks4Text
                        available: screenState.socks4Available
                        onEdited: value => screenState.socks4Text = value
                        onAccepted: screenState.confirmPressed()
                    }

                    // A press while saving does nothing (the state ignores it).
                    GradientButton {
                        objectName: "socksConfirmButton"
                        width: parent.width
                        height: Theme.confirmButtonHeight
                        radius: height / 2
                        text: screenState.saving ? "" : qsTrId("SocksPortScreenConfirmButtonTitle")
                        action: screenState.confirmPressed

                        ProgressSpinner {
                            anchors.centerIn: parent
                            visible: screenState.saving
                            width: 26
                            height: 26
                            color: Theme.surface
                        }
                    }
                }
            }
        }
    }

    readonly property alias socks5Field: socks5.field
    readonly property alias socks4Field: socks4.field

    Component.onCompleted: socks5Field.forceActiveFocus()
}
