import QtQuick
import Ostrel

// The page of both referral-code screens: the title bar, one code field with its length counter and one
// button. The page of each screen names its state and texts; all logic is in the state.
//     ReferralCodeForm { id: page; formState: BindReferralCodeScreenState { route: page.route }
//                        showsProgress: true; appBarTitle: qsTrId("BindReferralCodeScreenAppBarTitle"); ... }
Rectangle {
    id: form

    required property Route route
    // Created by the screen's page with `route: page.route`.
    required property ReferralCodeFormState formState
    // The prefix of the items' objectNames, for tests ("bindReferralCode", "customizeReferralCode").
    required property string namePrefix
    property string appBarTitle: ""
    property string bodyTitle: ""
    property string hint: ""
    property string buttonTitle: ""
    // The button shows a spinner instead of its title while the code is being sent.
    property bool showsProgress: false

    color: Theme.pageBackground

    Connections {
        target: form.formState
        function onFocusRequested() {
            codeField.forceActiveFocus();
        }
    }

    // An open dialog holds the keyboard focus: once it closes, the field gets it back.
    Connections {
        target: Dialogs
        function onCurrentChanged() {
            if (!Dialogs.open && form.visible)
                codeField.forceActiveFocus();
        }
    }

    DecorativeBackground {
        borderRadius: Theme.radiusDecorationCompact
    }

    ScrollerWithFooter {
        anchors.fill: parent

        AppBar { title: form.appBarTitle }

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
                        objectName: form.namePrefix + "BodyTitle"
                        textFormat: Text.PlainText
                        width: parent.width
                        text: form.bodyTitle
                        wrapMode: Text.WordWrap
                        font.pixelSize: Theme.fontTitle
                        font.weight: Font.Medium
                        color: Theme.accent
                    }

                    Item { width: 1; height: 8 }

                    FormField {
                        id: codeField
                        objectName: form.namePrefix + "CodeField"
                        width: parent.width
                        icon: "qrc:/assets/images/referral.png"
                        hint: form.hint
                        maximumLength: form.formState.maximumLength
                        inputMethodHints: Qt.ImhPreferLowercase | Qt.ImhNoAutoUppercase
                        text: form.formState.code
                        onTextEdited: form.formState.code = text
                        onAccepted: form.formState.submit()
                    }

                    Text {
                        objectName: form.namePrefix + "Counter"
                        textFormat: Text.PlainText
                        anchors.right: parent.right
                        text: codeField.text.length + "/" + form.formState.maximumLength
                        font.pixelSize: Theme.fontSmall
                        color: Theme.inkMuted
                    }

                    Item { width: 1; height: 16 }

                    GradientButton {
                        id: submitButton
                        objectName: form.namePrefix + "Button"
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: Theme.buttonWidth
                        height: Theme.buttonHeight
                        radius: height / 2
                        fontSize: Theme.fontButton
                        readonly property bool spinning: form.showsProgress && form.formState.isSubmitting
                        text: form.buttonTitle
                        showsText: !spinning
                        action: form.formState.submit

                        Spinner {
                            objectName: form.namePrefix + "Spinner"
                            anchors.centerIn: parent
                            width: 16
                            height: 16
                            color: Theme.textOnBrand
                            visible: submitButton.spinning
                        }
                    }
                }
            }
        }

        Item { width: 1; height: 24 }
    }

    Component.onCompleted: codeField.forceActiveFocus()
}
