import QtQuick
import Ostrel

// The commission balance and the way to a payout. AffiliateBalanceScreenState loads the balance and
// decides whether Pay Out can be pressed.
Rectangle {
    id: screen

    required property Route route

    color: Theme.pageBackground

    AffiliateBalanceScreenState {
        id: screenState
        route: screen.route
        objectName: "affiliateBalanceScreenState"
    }

    DecorativeBackground {}

    ScrollerWithFooter {
        anchors.fill: parent

        AppBar { title: qsTrId("AffiliateBalanceScreenAppBarTitle") }

        Item {
            width: parent.width
            height: card.height + 32

            BoxWithShadows {
                id: card
                x: 24
                y: 8
                width: parent.width - 48
                radius: Theme.radiusCard
                padding: 20

                Column {
                    width: parent.width
                    spacing: 20

                    Row {
                        spacing: 12

                        Image {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 20
                            height: 20
                            source: "qrc:/assets/images/affiliate.png"
                            sourceSize.width: 40
                            sourceSize.height: 40
                            fillMode: Image.PreserveAspectFit
                        }

                        Text {
                            textFormat: Text.PlainText
                            anchors.verticalCenter: parent.verticalCenter
                            text: qsTrId("AffiliateBalanceScreenBodyTitle")
                            color: Theme.inkMuted
                            font.pixelSize: Theme.fontField
                        }
                    }

                    Item {
                        width: parent.width
                        height: Math.max(48, balanceFailure.height)

                        ProgressSpinner {
                            objectName: "affiliateBalanceSpinner"
                            anchors.centerIn: parent
                            visible: screenState.loading
                        }

                        LoadFailure {
                            id: balanceFailure
                            objectName: "affiliateBalanceFailure"
                            anchors.centerIn: parent
                            width: parent.width
                            visible: screenState.balanceFailed
                            action: screenState.retryBalance
                        }

                        Row {
                            anchors.centerIn: parent
                            visible: !screenState.loading && !screenState.balanceFailed

                            Text {
                                textFormat: Text.PlainText
                                anchors.baseline: amount.baseline
                                text: "$"
                                color: Theme.accent
                                font.pixelSize: Theme.fontButton
                            }

                            Text {
                                id: amount
                                objectName: "affiliateBalanceAmount"
                                textFormat: Text.PlainText
                                text: screenState.balanceText
                                color: Theme.accent
                                font.pixelSize: Theme.fontDisplay
                                font.weight: Font.Medium
                            }
                        }
                    }
                }
            }
        }

        Item { width: 1; height: 16 }

        GradientButton {
            objectName: "affiliatePayOutButton"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 180
            height: 54
            radius: Theme.radiusButton
            text: qsTrId("AffiliateBalanceScreenPayoutButtonTitle")
            action: screenState.payoutEnabled ? screenState.openPayout : null
        }
    }
}
