import QtQuick
import Ostrel

// Registration: e-mail, the code mailed to it, a password twice. All logic is in SignupScreenState;
// the page lays out, and its fields (EmailCodeFields) bind both ways and take the focus the state asks.
Rectangle {
    id: page

    required property Route route

    color: Theme.pageBackground

    SignupScreenState {
        id: screenState
        route: page.route
        objectName: "signupScreenState"
    }

    DecorativeBackground {
        borderRadius: Theme.radiusDecorationCompact
    }

    // A thin line across the page with 24 pixels of margin.
    component Divider: Item {
        width: parent ? parent.width : 0
        height: 17
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            x: 40
            width: parent.width - 80
            height: 1
            color: Theme.separator
        }
    }

    ScrollerWithFooter {
        anchors.fill: parent

        // The header over the decorative background: the logo and the screen's title. No back button:
        // this screen is the first of the stack.
        Item {
            width: parent.width
            height: 112

            Row {
                anchors.centerIn: parent
                anchors.verticalCenterOffset: 4
                spacing: 14

                Image {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 64
                    height: 64
                    source: "qrc:/assets/images/logo.png"
                    sourceSize.width: 128
                    sourceSize.height: 128
                    fillMode: Image.PreserveAspectFit
                    smooth: true
                    mipmap: true
                }

                Text {
                    objectName: "signupTitle"
                    textFormat: Text.PlainText
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTrId("SignupScreenAppBarTitle")
                    color: Theme.textOnBrand
                    font.pixelSize: Theme.fontHeadline
                    font.weight: Font.DemiBold
                    style: Text.Raised
                    styleColor: Qt.rgba(0, 0, 0, 0.12)
                }
            }
        }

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

                EmailCodeFields {
                    width: parent.width
                    formState: screenState
                    namePrefix: "signup"
                    passwordHint: qsTrId("SignupScreenPasswordInputHintText")
                    confirmHint: qsTrId("SignupScreenConfirmPasswordInputHintText")
                    onSubmitted: screenState.submit()
                }
            }
        }

        Item { width: 1; height: 8 }

        GradientButton {
            objectName: "signupButton"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Theme.buttonWidth
            height: Theme.buttonHeight
            radius: height / 2
            fontSize: Theme.fontButton
            text: screenState.isSubmitting ? qsTrId("SignupScreenSignupButtonSigningUpText") : qsTrId("SignupScreenSignupButtonNormalText")
            showsText: !screenState.isSubmitting
            action: screenState.isSubmitting ? null : screenState.submit

            Row {
                anchors.centerIn: parent
                spacing: 8
                visible: screenState.isSubmitting

                Spinner {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 16
                    height: 16
                    color: Theme.textOnBrand
                    visible: screenState.isSubmitting
                }

                Text {
                    objectName: "signupSigningUpText"
                    textFormat: Text.PlainText
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTrId("SignupScreenSignupButtonSigningUpText")
                    color: Theme.textOnBrand
                    font.pixelSize: Theme.fontButton
                    font.weight: Font.Medium
                }
            }
        }

        Item { width: 1; height: 16 }

        Divider {}

        TextLink {
            objectName: "signupLoginLink"
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTrId("SignupScreenLoginButtonText")
            action: screenState.openLogin
        }

        Divider {}

        TextLink {
            objectName: "signupSupportLink"
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTrId("MainScreenCustomerSupportButtonTitle")
            action: screenState.openSupportChat
        }

        Item { width: 1; height: 24 }
    }
}
