import QtQuick
import Ostrel

// A new password for a user who cannot sign in: the e-mail address, the code the service mails to it and
// the new password twice. All logic is in ForgotPasswordScreenState; the page lays out, binds the fields
// both ways and moves the keyboard focus when the state asks.
Rectangle {
    id: page

    required property Route route

    color: Theme.pageBackground

    ForgotPasswordScreenState {
        id: screenState
        route: page.route
        objectName: "forgotPasswordScreenState"
    }

    function focusField(field) {
        const fields = {};
        fields[ForgotPasswordScreenState.Email] = emailField;
        fields[ForgotPasswordScreenState.VerificationCode] = codeField;
        fields[ForgotPasswordScreenState.NewPassword] = passwordField;
        fields[ForgotPasswordScreenState.ConfirmPassword] = confirmField;
        if (fields[field])
            fields[field].forceActiveFocus();
    }

    Connections {
        target: screenState
        function onFocusRequested(field) {
            page.focusField(field);
        }
    }

    // An open dialog holds the keyboard focus: once it closes, the field the state chose gets it back.
    Connections {
        target: Dialogs
        function onCurrentChanged() {
            if (!Dialogs.open && page.visible)
                page.focusField(screenState.focusedField);
        }
    }

    DecorativeBackground {}

    ScrollerWithFooter {
        anchors.fill: parent

        AppBar { title: qsTrId("ForgotPasswordScreenAppBarTitle") }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 14

            LogoBadge {
                width: 64
                height: 64
                radius: 14
                logoSize: 50
                color: Qt.rgba(1, 1, 1, 0.6)
            }

            Text {
                objectName: "forgotPasswordHeaderTitle"
                anchors.verticalCenter: parent.verticalCenter
                text: qsTrId("ForgotPasswordScreenHeaderTitle")
                color: Theme.textOnBrand
                font.pixelSize: 26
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
                radius: 8
                padding: 16

                Column {
                    width: parent.width
                    spacing: 8

                    Text {
                        objectName: "forgotPasswordBodyTitle"
                        width: parent.width
                        text: qsTrId("ForgotPasswordScreenBodyTitle")
                        wrapMode: Text.WordWrap
                        font.pixelSize: Theme.fontTitle
                        font.weight: Font.Medium
                        color: Theme.titleAccent
                    }

                    FormField {
                        id: emailField
                        objectName: "forgotPasswordEmailField"
                        width: parent.width
                        icon: "qrc:/assets/images/email.png"
                        hint: qsTrId("ForgotPasswordScreenEmailInputHintText")
                        inputMethodHints: Qt.ImhEmailCharactersOnly
                        text: screenState.email
                        onTextEdited: screenState.email = text
                        onActiveFocusChanged: if (activeFocus) screenState.focusedField = ForgotPasswordScreenState.Email
                        onAccepted: codeField.forceActiveFocus()
                    }

                    FormField {
                        id: codeField
                        objectName: "forgotPasswordCodeField"
                        width: parent.width
                        icon: "qrc:/assets/images/confirm_password.png"
                        hint: qsTrId("ForgotPasswordScreenVerificationCodeInputHintText")
                        inputMethodHints: Qt.ImhDigitsOnly
                        text: screenState.verificationCode
                        onTextEdited: screenState.verificationCode = text
                        onActiveFocusChanged: if (activeFocus) screenState.focusedField = ForgotPasswordScreenState.VerificationCode
                        onAccepted: passwordField.forceActiveFocus()

                        trailing: GradientButton {
                            objectName: "forgotPasswordSendCodeButton"
                            width: Math.max(76, sendTitle.implicitWidth + 24)
                            height: 34
                            radius: 17
                            text: screenState.sendButtonTitle
                            showsText: false
                            action: screenState.canSendCode ? screenState.sendCodeButtonClicked : null

                            Text {
                                id: sendTitle
                                objectName: "forgotPasswordSendCodeTitle"
                                anchors.centerIn: parent
                                text: screenState.sendButtonTitle
                                color: Theme.textOnBrand
                                font.pixelSize: Theme.fontCaption
                                font.weight: Font.Medium
                            }
                        }
                    }

                    FormField {
                        id: passwordField
                        objectName: "forgotPasswordNewPasswordField"
                        width: parent.width
                        icon: "qrc:/assets/images/password.png"
                        hint: qsTrId("ForgotPasswordScreenNewPasswordInputHintText")
                        secret: true
                        text: screenState.newPassword
                        onTextEdited: screenState.newPassword = text
                        onActiveFocusChanged: if (activeFocus) screenState.focusedField = ForgotPasswordScreenState.NewPassword
                        onAccepted: confirmField.forceActiveFocus()
                    }

                    FormField {
                        id: confirmField
                        objectName: "forgotPasswordConfirmPasswordField"
                        width: parent.width
                        icon: "qrc:/assets/images/password.png"
                        hint: qsTrId("ForgotPasswordScreenConfirmNewPasswordInputHintText")
                        secret: true
                        text: screenState.confirmPassword
                        onTextEdited: screenState.confirmPassword = text
                        onActiveFocusChanged: if (activeFocus) screenState.focusedField = ForgotPasswordScreenState.ConfirmPassword
                        onAccepted: screenState.confirmButtonClicked()
                    }

                    Item { width: 1; height: 4 }

                    Text {
                        objectName: "forgotPasswordFooterText"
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
                        width: 220
                        height: 60
                        radius: 30
                        fontSize: Theme.fontButton
                        text: qsTrId("ForgotPasswordScreenConfirmButtonText")
                        action: screenState.isChangingPassword ? null : screenState.confirmButtonClicked
                    }
                }
            }
        }

        Item { width: 1; height: 24 }
    }

    Component.onCompleted: emailField.forceActiveFocus()
}
