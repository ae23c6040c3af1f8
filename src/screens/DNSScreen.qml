import QtQuick
import Ostrel

// The DNS settings: layout and bindings only. DNSScreenState marks the chosen rows, shows the restart
// notice when one is due and applies each choice through the facade.
Rectangle {
    id: screen

    color: "#F5F8FE"

    DNSScreenState {
        id: screenState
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
            x: 28
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 8
            text: header.text
            color: "#2D3A4F"
            font.pixelSize: 16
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
                anchors.verticalCenter: parent.verticalCenter
                text: qsTrId("DNSScreenOverVPNLabel")
                color: "#5B6880"
                font.pixelSize: 14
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
        property var rows: []
        property string rowName: ""

        width: parent.width
        height: box.height + 8

        BoxWithShadows {
            id: box
            x: 20
            width: parent.width - 40
            radius: 12
            padding: 0
            height: column.height

            Column {
                id: column
                width: parent.width

                Repeater {
                    model: card.rows

                    ChoiceRow {
                        required property var modelData
                        required property int index
                        objectName: card.rowName + index
                        title: modelData.title
                        subtitle: modelData.description !== undefined ? modelData.description : ""
                        checked: modelData.selected
                        divider: index > 0
                        shaded: card.owner.pressedList === card.list && card.owner.pressedIndex === index
                        onPressedChanged: pressed ? card.owner.rowPressed(card.list, index) : card.owner.rowReleased()
                        onActivated: card.owner.rowTapped(card.list, index)
                    }
                }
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
