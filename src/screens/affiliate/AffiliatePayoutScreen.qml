import QtQuick
import Ostrel

// The payout request: bank, payee and account, and the amount to be paid out. AffiliatePayoutScreenState
// checks the fields, sends the request and shows the outcome; the page lays out, binds the fields both
// ways and moves the keyboard focus when the state asks.
Rectangle {
    id: screen

    required property Route route

    color: Theme.pageBackground

    AffiliatePayoutScreenState {
        id: screenState
        route: screen.route
        objectName: "affiliatePayoutScreenState"
    }

    function focusField(field) {
        switch (field) {
        case AffiliatePayoutScreenState.Bank:
            bankField.forceActiveFocus();
            break;
        case AffiliatePayoutScreenState.Payee:
            payeeField.forceActiveFocus();
            break;
        case AffiliatePayoutScreenState.Account:
            accountField.forceActiveFocus();
            break;
        default:
            screen.forceActiveFocus();
        }
    }

    Connections {
        target: screenState
        function onFocusRequested(field) {
            screen.focusField(field);
        }
    }

    // A card of the form: a picture, a label and, on the right, the field or the amount.
    component FormCard: Item {
        id: formCard

        property url icon
        property real iconWidth: 20
        property real iconHeight: 20
        property string label: ""
        default property alias content: contentSlot.data

        width: parent ? parent.width : 320
        height: 64

        BoxWithShadows {
            anchors.fill: parent
            radius: Theme.radiusCard
            padding: 0
        }

        Image {
            id: picture
            x: 20
            anchors.verticalCenter: parent.verticalCenter
            width: formCard.iconWidth
            height: formCard.iconHeight
            source: formCard.icon
            sourceSize.width: 2 * width
            sourceSize.height: 2 * height
            fillMode: Image.PreserveAspectFit
        }

        Text {
            id: labelText
            textFormat: Text.PlainText
            anchors.left: picture.right
            anchors.leftMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            text: formCard.label
            color: Theme.ink
            font.pixelSize: Theme.fontField
        }

        Item {
            id: contentSlot
            anchors.left: labelText.right
            anchors.leftMargin: 16
            anchors.right: parent.right
            anchors.rightMargin: 20
            anchors.top: parent.top
            anchors.bottom: parent.bottom
        }
    }

    // A right-aligned field of the kit's (edit menu, Esc that keeps what was typed). Enter in it confirms,
    // which moves on to the first field still blank.
    component PayoutField: FormField {
        anchors.fill: parent
        horizontalAlignment: TextInput.AlignRight
        keepsPageOnEscape: true
    }

    DecorativeBackground {}

    ScrollerWithFooter {
        id: scroller
        objectName: "affiliatePayoutScroller"
        anchors.fill: parent
        onContentYChanged: screenState.scrolled = contentY > 0

        // Room for the app bar, which floats above the form.
        Item { width: 1; height: 88 }

        Column {
            x: 24
            width: parent.width - 48
            spacing: 20

            FormCard {
                icon: "qrc:/assets/images/affiliate.png"
                label: qsTrId("AffiliatePayoutScreenBankLabelText")

                PayoutField {
                    id: bankField
                    objectName: "affiliatePayoutBankField"
                    hint: qsTrId("AffiliatePayoutScreenBankInputHintText")
                    text: screenState.bank
                    onTextEdited: screenState.bank = text
                    onActiveFocusChanged: if (activeFocus) screenState.focusedField = AffiliatePayoutScreenState.Bank
                    onAccepted: screenState.confirm()
                    KeyNavigation.tab: payeeField
                }
            }

            FormCard {
                icon: "qrc:/assets/images/username.png"
                iconWidth: 18
                label: qsTrId("AffiliatePayoutScreenPayeeLabelText")

                PayoutField {
                    id: payeeField
                    objectName: "affiliatePayoutPayeeField"
                    hint: qsTrId("AffiliatePayoutScreenPayeeInputHintText")
                    text: screenState.payee
                    onTextEdited: screenState.payee = text
                    onActiveFocusChanged: if (activeFocus) screenState.focusedField = AffiliatePayoutScreenState.Payee
                    onAccepted: screenState.confirm()
                    KeyNavigation.tab: accountField
                }
            }

            FormCard {
                icon: "qrc:/assets/images/history.png"
                iconHeight: 16
                label: qsTrId("AffiliatePayoutScreenAccountLabelText")

                PayoutField {
                    id: accountField
                    objectName: "affiliatePayoutAccountField"
                    hint: qsTrId("AffiliatePayoutScreenAccountInputHintText")
                    text: screenState.account
                    onTextEdited: screenState.account = text
                    onActiveFocusChanged: if (activeFocus) screenState.focusedField = AffiliatePayoutScreenState.Account
                    onAccepted: screenState.confirm()
                }
            }

            FormCard {
                icon: "qrc:/assets/images/affiliate.png"
                label: qsTrId("AffiliatePayoutScreenAmountLabelText")

                ProgressSpinner {
                    objectName: "affiliatePayoutAmountSpinner"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    width: 20
                    height: 20
                    lineWidth: 2.5
                    visible: screenState.loading
                }

                LoadFailure {
                    objectName: "affiliatePayoutAmountFailure"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    compact: true
                    visible: screenState.balanceFailed
                    action: screenState.retryBalance
                }

                Text {
                    objectName: "affiliatePayoutAmount"
                    textFormat: Text.PlainText
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    visible: !screenState.loading && !screenState.balanceFailed
                    text: screenState.balanceText
                    color: Theme.accent
                    font.pixelSize: Theme.fontButton
                    font.weight: Font.Medium
                }
            }
        }

        Item {
            width: parent.width
            height: 54 + 64

            ProgressSpinner {
                objectName: "affiliatePayoutSubmitting"
                anchors.centerIn: parent
                visible: screenState.submitting
            }

            GradientButton {
                objectName: "affiliatePayoutConfirmButton"
                anchors.centerIn: parent
                visible: !screenState.submitting
                width: 180
                height: 54
                radius: Theme.radiusButton
                text: qsTrId("AffiliatePayoutScreenConfirmButtonTitle")
                action: screenState.confirmEnabled ? screenState.confirm : null
            }
        }
    }

    AppBar {
        objectName: "affiliatePayoutAppBar"
        title: qsTrId("AffiliatePayoutScreenAppBarTitle")
        color: screenState.scrolled ? Theme.appBarScrolled : "transparent"
        // The request is under way: leaving now would lose its outcome.
        backBlocked: screenState.submitting
    }

    Component.onCompleted: bankField.forceActiveFocus()
}
