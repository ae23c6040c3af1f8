import QtQuick
import Ostrel

// The affiliate hub: the balance and the ways to the histories. AffiliateScreenState loads the balance
// and the program text and opens the other screens.
Rectangle {
    id: screen

    required property Route route

    color: Theme.pageBackground

    AffiliateScreenState {
        id: screenState
        route: screen.route
        objectName: "affiliateScreenState"
    }

    DecorativeBackground {}

    ScrollerWithFooter {
        anchors.fill: parent

        AppBar { title: qsTrId("AffiliateScreenAppBarTitle") }

        Column {
            x: 24
            width: parent.width - 48
            topPadding: 8
            spacing: 20

            AffiliateMenuCard {
                objectName: "affiliateBalanceCard"
                icon: "qrc:/assets/images/affiliate.png"
                text: qsTrId("AffiliateScreenBalanceMenuItemText")
                action: screenState.openBalance

                ProgressSpinner {
                    objectName: "affiliateBalanceSpinner"
                    visible: screenState.loading
                    width: visible ? 20 : 0
                    height: 20
                    lineWidth: 2.5
                }

                LoadFailure {
                    objectName: "affiliateBalanceFailure"
                    visible: screenState.balanceFailed
                    width: visible ? implicitWidth : 0
                    compact: true
                    action: screenState.retryBalance
                }

                Text {
                    objectName: "affiliateBalanceText"
                    textFormat: Text.PlainText
                    visible: !screenState.loading && !screenState.balanceFailed
                    text: screenState.balanceText
                    color: Theme.accent
                    font.pixelSize: Theme.fontField
                    font.weight: Font.Medium
                }
            }

            AffiliateMenuCard {
                objectName: "affiliateCommissionHistoryCard"
                icon: "qrc:/assets/images/affiliate.png"
                text: qsTrId("AffiliateScreenCommissionHistoryMenuItemText")
                action: screenState.openCommissionHistory
            }

            AffiliateMenuCard {
                objectName: "affiliateAgentDetailsCard"
                icon: "qrc:/assets/images/agent.png"
                iconWidth: 18
                text: qsTrId("AffiliateScreenAgentDetailsMenuItemText")
                action: screenState.openAgentDetails
            }

            AffiliateMenuCard {
                objectName: "affiliatePayoutHistoryCard"
                icon: "qrc:/assets/images/history.png"
                iconHeight: 16
                text: qsTrId("AffiliateScreenPayoutHistoryMenuItemText")
                action: screenState.openPayoutHistory
            }
        }

        Item {
            width: 1
            height: 48
            visible: programText.visible
        }

        Text {
            id: programText
            objectName: "affiliateProgramText"
            textFormat: Text.PlainText
            x: 24
            width: parent.width - 48
            visible: screenState.programText !== ""
            text: screenState.programText
            color: Theme.ink
            font.pixelSize: Theme.fontField
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            bottomPadding: 24
        }
    }
}
