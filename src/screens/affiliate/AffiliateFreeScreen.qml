import QtQuick
import Ostrel

// The affiliate program's rules as a free account sees them, with the way to the upgrade.
Rectangle {
    id: screen

    required property Route route

    color: Theme.pageBackground

    AffiliateFreeScreenState {
        id: screenState
        route: screen.route
        objectName: "affiliateFreeScreenState"
    }

    DecorativeBackground {}

    ScrollerWithFooter {
        anchors.fill: parent

        AppBar { title: qsTrId("AffiliateFreeScreenAppBarTitle") }

        LogoBadge {
            anchors.horizontalCenter: parent.horizontalCenter
            width: Theme.logoBadgeSize
            height: Theme.logoBadgeSize
            radius: Theme.radiusBadge
            logoSize: Theme.logoSize
            color: Qt.rgba(1, 1, 1, 0.6)
        }

        Item { width: 1; height: 12 }

        Text {
            textFormat: Text.PlainText
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTrId("AffiliateFreeScreenBodyHeaderTitle")
            color: Theme.ink
            font.pixelSize: Theme.fontTitle
            font.weight: Font.Medium
        }

        Item { width: 1; height: 8 }

        Text {
            objectName: "affiliateFreeHeaderText"
            textFormat: Text.PlainText
            x: 24
            width: parent.width - 48
            text: qsTrId("AffiliateFreeScreenBodyHeaderText")
            color: Theme.ink
            font.pixelSize: Theme.fontField
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }

        Item {
            width: parent.width
            height: rules.height + 48

            BoxWithShadows {
                id: rules
                x: 24
                y: 24
                width: parent.width - 48
                radius: Theme.radiusCard
                padding: 20

                Column {
                    width: parent.width
                    spacing: 12

                    Text {
                        textFormat: Text.PlainText
                        text: qsTrId("AffiliateFreeScreenRulesLine1")
                        color: Theme.ink
                        font.pixelSize: Theme.fontButton
                        font.weight: Font.Medium
                    }

                    Text {
                        textFormat: Text.PlainText
                        width: parent.width
                        text: qsTrId("AffiliateFreeScreenRulesLine2")
                        color: Theme.ink
                        font.pixelSize: Theme.fontField
                        wrapMode: Text.Wrap
                    }

                    Text {
                        textFormat: Text.PlainText
                        width: parent.width
                        text: qsTrId("AffiliateFreeScreenRulesLine3")
                        color: Theme.ink
                        font.pixelSize: Theme.fontField
                        wrapMode: Text.Wrap
                    }

                    Text {
                        textFormat: Text.PlainText
                        width: parent.width
                        text: qsTrId("AffiliateFreeScreenRulesLine4")
                        color: Theme.ink
                        font.pixelSize: Theme.fontField
                        wrapMode: Text.Wrap
                    }
                }
            }
        }

        GradientButton {
            objectName: "affiliateUpgradeButton"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 256
            height: 56
            radius: Theme.radiusButtonWide
            text: qsTrId("AffiliateFreeScreenUpgradeButtonTitle")
            action: screenState.openPurchase
        }

        Item { width: 1; height: 24 }
    }
}
