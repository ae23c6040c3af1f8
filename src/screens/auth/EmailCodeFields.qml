import QtQuick
import Ostrel

// The four fields of the screens that mail a code (signup, forgot password): the e-mail address, the code
// with the send-code button, the password and its confirmation, bound both ways to the screen's
// EmailCodeFormState. The fields take the keyboard focus as the state asks, and the field the state chose
// gets it back when a dialog closes; Return in the last field emits `submitted`.
//     EmailCodeFields { formState: screenState; namePrefix: "signup"
//                       passwordHint: qsTrId("SignupScreenPasswordInputHintText"); ...
//                       onSubmitted: screenState.submit() }
Column {
    id: fields

    required property EmailCodeFormState formState
    // The prefix of the items' objectNames, for tests ("signup", "forgotPassword").
    required property string namePrefix
    // The password field's name after the prefix.
    property string passwordFieldName: "PasswordField"
    property string passwordHint: ""
    property string confirmHint: ""
    property url confirmIcon: "qrc:/assets/images/confirm_password.png"

    signal submitted

    function focusField(field) {
        const byField = {};
        byField[EmailCodeFormState.Email] = emailField;
        byField[EmailCodeFormState.VerificationCode] = codeField;
        byField[EmailCodeFormState.Password] = passwordField;
        byField[EmailCodeFormState.ConfirmPassword] = confirmField;
        // To the text itself: the code field's scope may still remember its send-code button.
        if (byField[field])
            byField[field].input.forceActiveFocus();
    }

    spacing: Theme.spacingSmall

    Connections {
        target: fields.formState
        function onFocusRequested(field) {
            fields.focusField(field);
        }
    }

    // An open dialog holds the keyboard focus: once it closes, the field the state chose gets it back.
    Connections {
        target: Dialogs
        function onCurrentChanged() {
            if (!Dialogs.open && fields.visible)
                fields.focusField(fields.formState.focusedField);
        }
    }

    FormField {
        id: emailField
        objectName: fields.namePrefix + "EmailField"
        width: parent.width
        icon: "qrc:/assets/images/email.png"
        hint: qsTrId("ForgotPasswordScreenEmailInputHintText")
        inputMethodHints: Qt.ImhEmailCharactersOnly
        maximumLength: fields.formState.emailLengthLimit
        text: fields.formState.email
        onTextEdited: fields.formState.email = text
        onActiveFocusChanged: if (activeFocus) fields.formState.focusedField = EmailCodeFormState.Email
        onAccepted: codeField.forceActiveFocus()
    }

    FormField {
        id: codeField
        objectName: fields.namePrefix + "CodeField"
        width: parent.width
        icon: "qrc:/assets/images/confirm_password.png"
        hint: qsTrId("ForgotPasswordScreenVerificationCodeInputHintText")
        inputMethodHints: Qt.ImhDigitsOnly
        text: fields.formState.verificationCode
        onTextEdited: fields.formState.verificationCode = text
        onActiveFocusChanged: if (activeFocus) fields.formState.focusedField = EmailCodeFormState.VerificationCode
        onAccepted: passwordField.forceActiveFocus()

        trailing: GradientButton {
            objectName: fields.namePrefix + "SendCodeButton"
            width: Math.max(76, sendTitle.implicitWidth + 24)
            height: Theme.smallButtonHeight
            radius: height / 2
            text: fields.formState.sendButtonAccessibleName
            showsText: false
            action: fields.formState.canSendCode ? fields.formState.sendCodeButtonClicked : null

            Text {
                id: sendTitle
                objectName: fields.namePrefix + "SendCodeTitle"
                textFormat: Text.PlainText
                anchors.centerIn: parent
                text: fields.formState.sendButtonTitle
                color: Theme.textOnBrand
                font.pixelSize: Theme.fontCaption
                font.weight: Font.Medium
            }
        }
    }

    FormField {
        id: passwordField
        objectName: fields.namePrefix + fields.passwordFieldName
        width: parent.width
        icon: "qrc:/assets/images/password.png"
        hint: fields.passwordHint
        secret: true
        maximumLength: fields.formState.passwordLengthLimit
        text: fields.formState.password
        onTextEdited: fields.formState.password = text
        onActiveFocusChanged: if (activeFocus) fields.formState.focusedField = EmailCodeFormState.Password
        onAccepted: confirmField.forceActiveFocus()
    }

    FormField {
        id: confirmField
        objectName: fields.namePrefix + "ConfirmPasswordField"
        width: parent.width
        icon: fields.confirmIcon
        hint: fields.confirmHint
        secret: true
        maximumLength: fields.formState.passwordLengthLimit
        text: fields.formState.confirmPassword
        onTextEdited: fields.formState.confirmPassword = text
        onActiveFocusChanged: if (activeFocus) fields.formState.focusedField = EmailCodeFormState.ConfirmPassword
        onAccepted: fields.submitted()
    }

    Component.onCompleted: emailField.forceActiveFocus()
}
