import QtQuick
import Ostrel

// A new password for the signed-in account, twice. All logic is in ChangePasswordScreenState; the page
// lays out, binds the fields both ways and moves the keyboard focus when the state asks.
Rectangle {
    id: page

    required property Route route

    color: Theme.pageBackground

    ChangePasswordScreenState {
        id: screenState
        route: page.route
        objectName: "changePasswordScreenState"
    }

    function focusField(field) {
        if (field === ChangePasswordScreenState.NewPassword)
            passwordField.forceActiveFocus();
        else if (field === ChangePasswordScreenState.ConfirmPassword)
            confirmField.forceActiveFocus();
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

        AppBar { title: qsTrId("ChangePasswordScreenAppBarTitle") }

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
                objectName: "changePasswordHeaderTitle"
                textFormat: Text.PlainText
                anchors.verticalCenter: parent.verticalCenter
                text: qsTrId("ChangePasswordScreenHeaderTitle")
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
                        objectName: "changePasswordBodyTitle"
                        textFormat: Text.PlainText
                        width: parent.width
                        text: qsTrId("ChangePasswordScreenBodyTitle")
                        wrapMode: Text.WordWrap
                        font.pixelSize: Theme.fontTitle
                        font.weight: Font.Medium
                        color: Theme.titleAccent
                    }

                    FormField {
                        id: passwordField
                        objectName: "changePasswordNewPasswordField"
                        width: parent.width
                        icon: "qrc:/assets/images/password.png"
                        hint: qsTrId("ChangePasswordScreenNewPasswordInputHintText")
                        secret: true
                        text: screenState.newPassword
                        onTextEdited: screenState.newPassword = text
                        onActiveFocusChanged: if (activeFocus) screenState.focusedField = ChangePasswordScreenState.NewPassword
                        onAccepted: confirmField.forceActiveFocus()
                    }

                    FormField {
                        id: confirmField
                        objectName: "changePasswordConfirmPasswordField"
                        width: parent.width
                        icon: "qrc:/assets/images/password.png"
                        hint: qsTrId("ChangePasswordScreenConfirmNewPasswordInputHintText")
                        secret: true
                        text: screenState.confirmPassword
                        onTextEdited: screenState.confirmPassword = text
                        onActiveFocusChanged: if (activeFocus) screenState.focusedField = ChangePasswordScreenState.ConfirmPassword
                        onAccepted: screenState.confirmButtonClicked()
                    }

                    Item { width: 1; height: 16 }

                    GradientButton {
                        objectName: "changePasswordConfirmButton"
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: Theme.buttonWidth
                        height: Theme.buttonHeight
                        radius: height / 2
                        fontSize: Theme.fontButton
                        text: qsTrId("ChangePasswordScreenConfirmButtonText")
                        action: screenState.isChangingPassword ? null : screenState.confirmButtonClicked
                    }
                }
            }
        }

        Item { width: 1; height: 24 }
    }

    Component.onCompleted: passwordField.forceActiveFocus()
}
