import QtQuick
import Ostrel

// The DNS settings: layout and bindings only. DNSScreenState marks the chosen rows, shows the restart
// notice when one is due and applies each choice through the facade.
Rectangle {
    id: screen

    required property Route route

    color: Theme.pageBackground

    DNSScreenState {
        id: screenState
        route: screen.route
        objectName: "dnsScreenState"
    }

    DecorativeBackground {}

    // A header over a card: its text, and optionally the "Over VPN" switch at the right end of the line.
    component SectionHeader: Item {
        id: header

        property string text: ""
        property bool hasSwitch: false
        property bool switchOn: false
        property string switchName: ""

        signal switchToggled(bool on)

        width: parent.width
        height: 44

        Text {
            textFormat: Text.PlainText
            x: 28
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 8
            text: header.text
            color: Theme.ink
            font.pixelSize: Theme.fontField
            font.weight: Font.Medium
        }

        Row {
            visible: header.hasSwitch
            anchors.right: parent.right
            anchors.rightMargin: 28
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 4
            spacing: 8

            Text {
                textFormat: Text.PlainText
                anchors.verticalCenter: parent.verticalCenter
                text: qsTrId("DNSScreenOverVPNLabel")
                color: Theme.textSecondary
                font.pixelSize: Theme.fontCaption
            }

            ToggleSwitch {
                objectName: header.switchName
                anchors.verticalCenter: parent.verticalCenter
                checked: header.switchOn
                accessibleName: header.text + ", " + qsTrId("DNSScreenOverVPNLabel")
                onToggled: on => header.switchToggled(on)
            }
        }
    }

    // A card holding one list of choices; `list` is the state's ListKind of its rows.
    component ChoiceCard: Item {
        id: card

        property DNSScreenState owner
        property int list: 0
        property ListModelBase rows: null
        property string rowName: ""

        width: parent.width
        height: box.height + 8

        BoxWithShadows {
            id: box
            x: 20
            width: parent.width - 40
            radius: Theme.radiusPanel
            padding: 0
            height: column.height

            Column {
                id: column
                width: parent.width

                // The rows read the card by its id (Qt 6.4 has no ComponentBehavior: Bound).
                // qmllint disable unqualified
                Repeater {
                    model: card.rows

                    Item {
                        id: choice
                        required property int index
                        required property string title
                        required property string description
                        required property bool selected

                        width: column.width
                        height: choiceRow.height

                        ChoiceRow {
                            id: choiceRow
                            objectName: card.rowName + choice.index
                            title: choice.title
                            subtitle: choice.description
                            checked: choice.selected
                            divider: choice.index > 0
                            shaded: card.owner.pressedList === card.list && card.owner.pressedIndex === choice.index
                            onPressedChanged: pressed ? card.owner.rowPressed(card.list, choice.index) : card.owner.rowReleased()
                            action: () => card.owner.rowTapped(card.list, choice.index)
                        }
                    }
                }
                // qmllint enable unqualified
            }
        }
    }

    ScrollerWithFooter {
        anchors.fill: parent

        AppBar {
            title: qsTrId("DNSScreenTitle")
        }

        SectionHeader {
            text: qsTrId("DNSScreenModeHeader")
        }

        ChoiceCard {
            owner: screenState
            list: DNSScreenState.Mode
            rows: screenState.modes
            rowName: "dnsModeRow"
        }

        SectionHeader {
            text: qsTrId("DNSScreenPrimaryDNSHeader")
            hasSwitch: true
            switchOn: screenState.primaryOverVpn
            switchName: "primaryOverVpnSwitch"
            onSwitchToggled: on => screenState.overVpnToggled(DNSScreenState.Primary, on)
        }

        ChoiceCard {
            owner: screenState
            list: DNSScreenState.Primary
            rows: screenState.primaryServers
            rowName: "primaryDnsRow"
        }

        SectionHeader {
            text: qsTrId("DNSScreenSecondaryDNSHeader")
            hasSwitch: true
            switchOn: screenState.secondaryOverVpn
            switchName: "secondaryOverVpnSwitch"
            onSwitchToggled: on => screenState.overVpnToggled(DNSScreenState.Secondary, on)
        }

        ChoiceCard {
            owner: screenState
            list: DNSScreenState.Secondary
            rows: screenState.secondaryServers
            rowName: "secondaryDnsRow"
        }

        Item { width: 1; height: 24 }
    }
}
