import QtQuick
import Ostrel

// A new password for a user who cannot sign in: the e-mail address, the code the service mails to it and
// the new password twice. All logic is in ForgotPasswordScreenState; the page lays out, and its fields
// (EmailCodeFields) bind both ways and take the focus the state asks.
Rectangle {
    id: page

    required property Route route

    color: Theme.pageBackground

    ForgotPasswordScreenState {
        id: screenState
        route: page.route
        objectName: "forgotPasswordScreenState"
    }

    DecorativeBackground {}

    ScrollerWithFooter {
        anchors.fill: parent

        AppBar { title: qsTrId("ForgotPasswordScreenAppBarTitle") }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 14

            LogoBadge {
                width: Theme.logoBadgeSizeSmall
                height: Theme.logoBadgeSizeSmall
                radius: Theme.radiusBadgeSmall
                logoSize: Theme.logoSizeSmall
                color: Qt.rgba(1, 1, 1, 0.6)
            }

            Text {
                objectName: "forgotPasswordHeaderTitle"
                textFormat: Text.PlainText
                anchors.verticalCenter: parent.verticalCenter
                text: qsTrId("ForgotPasswordScreenHeaderTitle")
                color: Theme.textOnBrand
                font.pixelSize: Theme.fontHeadline
                font.weight: Font.DemiBold
                style: Text.Raised
                styleColor: Qt.rgba(0, 0, 0, 0.12)
            }
        }

        Item { width: 1; height: 28 }

        Item {
            width: parent.width
            height: card.height + 48

            BoxWithShadows {
                id: card
                x: 24
                y: 24
                width: parent.width - 48
                radius: Theme.radiusCard
                padding: 16

                Column {
                    width: parent.width
                    spacing: 8

                    Text {
                        objectName: "forgotPasswordBodyTitle"
                        textFormat: Text.PlainText
                        width: parent.width
                        text: qsTrId("ForgotPasswordScreenBodyTitle")
                        wrapMode: Text.WordWrap
                        font.pixelSize: Theme.fontTitle
                        font.weight: Font.Medium
                        color: Theme.titleAccent
                    }

                    EmailCodeFields {
                        width: parent.width
                        formState: screenState
                        namePrefix: "forgotPassword"
                        passwordFieldName: "NewPasswordField"
                        passwordHint: qsTrId("ForgotPasswordScreenNewPasswordInputHintText")
                        confirmHint: qsTrId("ForgotPasswordScreenConfirmNewPasswordInputHintText")
                        confirmIcon: "qrc:/assets/images/password.png"
                        onSubmitted: screenState.submit()
                    }

                    Item { width: 1; height: 4 }

                    Text {
                        objectName: "forgotPasswordFooterText"
                        textFormat: Text.PlainText
                        width: parent.width
                        text: qsTrId("ForgotPasswordScreenBodyFooterText")
                        wrapMode: Text.WordWrap
                        horizontalAlignment: Text.AlignHCenter
                        font.pixelSize: Theme.fontSmall
                        color: Theme.inkMuted
                    }

                    Item { width: 1; height: 12 }

                    GradientButton {
                        objectName: "forgotPasswordConfirmButton"
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: Theme.buttonWidth
                        height: Theme.buttonHeight
                        radius: height / 2
                        fontSize: Theme.fontButton
                        text: qsTrId("ForgotPasswordScreenConfirmButtonText")
                        action: screenState.isSubmitting ? null : screenState.submit
                    }
                }
            }
        }

        Item { width: 1; height: 24 }
    }
}
