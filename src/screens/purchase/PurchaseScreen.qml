import QtQuick
import Ostrel

// The purchase screen: layout and bindings only; PurchaseScreenState loads the plans and methods, runs
// the purchase and watches the order.
Rectangle {
    id: screen

    required property Route route

    color: Theme.pageBackground

    PurchaseScreenState {
        id: screenState
        route: screen.route
        objectName: "purchaseScreenState"
    }

    DecorativeBackground {}

    ScrollerWithFooter {
        anchors.fill: parent

        AppBar {
            title: qsTrId("PurchaseScreenAppBarTitle")
        }

        Text {
            objectName: "purchaseHeader"
            textFormat: Text.PlainText
            x: 20
            width: parent.width - 40
            topPadding: 4
            bottomPadding: 20
            text: qsTrId("PurchaseScreenBodyHeaderTitle")
            color: Theme.ink
            font.pixelSize: Theme.fontField
            font.weight: Font.Medium
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }

        // The plans: the loading text, then cards flowing in rows, 16 apart (or the failure to load them).
        Item {
            width: parent.width
            height: screenState.loadingPlans ? loadingText.height
                : screenState.plansFailed ? plansFailure.height + 2 * Theme.spacingMedium
                : planFlow.height

            Text {
                id: loadingText
                objectName: "plansLoadingText"
                textFormat: Text.PlainText
                visible: screenState.loadingPlans
                width: parent.width
                topPadding: 24
                bottomPadding: 24
                horizontalAlignment: Text.AlignHCenter
                text: qsTrId("PurchaseScreenLoadingPaymentsPlansText")
                color: Theme.inkMuted
                font.pixelSize: Theme.fontBody
            }

            LoadFailure {
                id: plansFailure
                objectName: "plansLoadFailure"
                visible: !screenState.loadingPlans && screenState.plansFailed
                x: 20
                y: Theme.spacingMedium
                width: parent.width - 40
                action: screenState.retryLoading
            }

            Flow {
                id: planFlow

                visible: !screenState.loadingPlans && !screenState.plansFailed
                x: 20
                width: parent.width - 40
                spacing: Theme.spacingMedium

                Repeater {
                    model: screenState.plans

                    PurchasePlanCard {
                        // As many cards a row as fit at 150 wide or more, 16 apart (the Flow's spacing).
                        readonly property int perRow: parent ? Math.max(1, Math.floor((parent.width + 16) / 166)) : 1
                        width: parent ? (parent.width - (perRow - 1) * 16) / perRow : 0
                        action: () => screenState.planTapped(index)
                    }
                }
            }
        }

        Item { width: 1; height: Theme.spacingLarge }

        Rectangle {
            x: 20
            width: parent.width - 40
            height: 1
            color: Theme.separator
        }

        Text {
            objectName: "paymentMethodsHeader"
            textFormat: Text.PlainText
            x: 20
            topPadding: 18
            bottomPadding: 12
            text: qsTrId("PurchaseScreenPaymentMethodsHeaderText")
            color: Theme.ink
            font.pixelSize: Theme.fontField
            font.weight: Font.Medium
        }

        LoadFailure {
            objectName: "methodsLoadFailure"
            visible: screenState.methodsFailed
            x: 20
            width: parent.width - 40
            action: screenState.retryLoading
        }

        Item {
            width: parent.width
            height: methodCard.height + 24
            visible: methodRepeater.count > 0

            BoxWithShadows {
                id: methodCard
                objectName: "methodCard"
                x: 20
                y: 4
                width: parent.width - 40
                radius: Theme.radiusPanel
                padding: 0
                height: methodRows.height

                Column {
                    id: methodRows
                    width: parent.width

                    Repeater {
                        id: methodRepeater
                        model: screenState.methods

                        PurchaseMethodRow {
                            width: parent ? parent.width : 0 // the column of rows
                            action: () => screenState.methodTapped(index)
                        }
                    }
                }
            }
        }

        Item { width: 1; height: Theme.spacingMedium }

        footer: Item {
            width: screen.width
            height: payButton.height + 40

            GradientButton {
                id: payButton
                objectName: "payButton"

                readonly property int look: screenState.payButtonLook

                visible: look !== PurchaseScreenState.Unavailable
                x: 20
                y: 12
                width: parent.width - 40
                height: 56
                radius: height / 2
                // The label is drawn only for paying; the other looks draw their own and keep a name.
                text: look === PurchaseScreenState.Pay ? screenState.payButtonText
                    : look === PurchaseScreenState.Processing ? qsTrId("PurchaseScreenProcessingPaymentText")
                    : qsTrId("PurchaseScreenLoadingPaymentsPlansText")
                showsText: look === PurchaseScreenState.Pay
                action: look === PurchaseScreenState.Pay ? screenState.payButtonPressed : null

                Row {
                    objectName: "payButtonProgress"
                    visible: payButton.look !== PurchaseScreenState.Pay
                    anchors.centerIn: parent
                    spacing: 12

                    ProgressSpinner {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 24
                        height: 24
                        lineWidth: 3
                        color: Theme.textOnBrand
                    }

                    Text {
                        objectName: "processingPaymentText"
                        textFormat: Text.PlainText
                        visible: payButton.look === PurchaseScreenState.Processing
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTrId("PurchaseScreenProcessingPaymentText")
                        color: Theme.textOnBrand
                        font.pixelSize: Theme.fontField
                        font.weight: Font.Medium
                    }
                }
            }
        }
    }
}
