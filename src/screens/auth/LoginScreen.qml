import QtQuick
import Ostrel

// Sign-in with a user name or e-mail and a password. All logic is in LoginScreenState; the page lays
// out, binds the fields both ways and moves the keyboard focus when the state asks.
Rectangle {
    id: page

    required property Route route

    color: Theme.pageBackground

    LoginScreenState {
        id: screenState
        route: page.route
        objectName: "loginScreenState"
    }

    function focusField(field) {
        if (field === LoginScreenState.Username)
            usernameField.forceActiveFocus();
        else if (field === LoginScreenState.Password)
            passwordField.forceActiveFocus();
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

    DecorativeBackground {
        borderRadius: Theme.radiusDecorationCompact
    }

    ScrollerWithFooter {
        anchors.fill: parent

        AppBar { title: "" }

        LogoBadge {
            anchors.horizontalCenter: parent.horizontalCenter
            width: Theme.logoBadgeSize
            height: Theme.logoBadgeSize
            radius: Theme.radiusBadge
            logoSize: Theme.logoSize
            color: Qt.rgba(1, 1, 1, 0.6)
        }

        Item { width: 1; height: 48 }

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

                    Text {
                        objectName: "loginTitle"
                        textFormat: Text.PlainText
                        text: qsTrId("LoginScreenBodyTitle")
                        font.pixelSize: Theme.fontTitle
                        font.weight: Font.Medium
                        color: Theme.titleAccent
                    }

                    Item { width: 1; height: 24 }

                    FormField {
                        id: usernameField
                        objectName: "loginUsernameField"
                        width: parent.width
                        icon: "qrc:/assets/images/username.png"
                        hint: qsTrId("LoginScreenUsernameInputHintText")
                        inputMethodHints: Qt.ImhEmailCharactersOnly
                        text: screenState.username
                        onTextEdited: screenState.username = text
                        onActiveFocusChanged: if (activeFocus) screenState.focusedField = LoginScreenState.Username
                        onAccepted: passwordField.forceActiveFocus()
                        KeyNavigation.tab: passwordField
                    }

                    Item { width: 1; height: 16 }

                    FormField {
                        id: passwordField
                        objectName: "loginPasswordField"
                        width: parent.width
                        icon: "qrc:/assets/images/password.png"
                        hint: qsTrId("LoginScreenPasswordInputHintText")
                        secret: true
                        text: screenState.password
                        onTextEdited: screenState.password = text
                        onActiveFocusChanged: if (activeFocus) screenState.focusedField = LoginScreenState.Password
                        onAccepted: screenState.loginButtonClicked()
                    }

                    Item { width: 1; height: 8 }

                    TextLink {
                        objectName: "loginForgotPasswordLink"
                        anchors.right: parent.right
                        anchors.rightMargin: -8
                        text: qsTrId("LoginScreenForgotPasswordButtonText")
                        action: screenState.openForgotPassword
                    }

                    Item { width: 1; height: 24 }

                    GradientButton {
                        objectName: "loginSignInButton"
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: Theme.buttonWidth
                        height: Theme.buttonHeight
                        radius: height / 2
                        fontSize: Theme.fontButton
                        text: screenState.busy ? qsTrId("LoginScreenSignInButtonSigningTitle") : qsTrId("LoginScreenSignInButtonNormalTitle")
                        showsText: !screenState.busy
                        action: screenState.busy ? null : screenState.loginButtonClicked

                        Row {
                            anchors.centerIn: parent
                            spacing: 8
                            visible: screenState.busy

                            Spinner {
                                anchors.verticalCenter: parent.verticalCenter
                                width: 16
                                height: 16
                                color: Theme.textOnBrand
                                visible: screenState.busy
                            }

                            Text {
                                objectName: "loginSigningText"
                                textFormat: Text.PlainText
                                anchors.verticalCenter: parent.verticalCenter
                                text: qsTrId("LoginScreenSignInButtonSigningTitle")
                                color: Theme.textOnBrand
                                font.pixelSize: Theme.fontButton
                                font.weight: Font.Medium
                            }
                        }
                    }
                }
            }
        }
    }

    Component.onCompleted: usernameField.forceActiveFocus()
}
