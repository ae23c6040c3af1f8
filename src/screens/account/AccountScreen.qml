import QtQuick
import Ostrel

// The signed-in account's details and the links around it. All logic is in AccountScreenState; the page
// lays out and redraws when the state says the account changed.
Rectangle {
    id: page

    required property Route route

    color: Theme.pageBackground

    AccountScreenState {
        id: screenState
        route: page.route
        objectName: "accountScreenState"
    }

    // One line of a card: an icon, a label, and at the right whatever the row adds. A row with an
    // `action` is pressable (mouse, keyboard, screen readers); one without is plain text.
    component DetailRow: Pressable {
        id: row

        property url icon
        // What the row shows at its end, said after its label ("Email, ann@example.org").
        property string value: ""
        default property alias trailing: trailingSlot.data

        width: parent ? parent.width : 0
        height: 52
        focusRadius: Theme.radiusField
        Accessible.role: hasAction ? Accessible.Button : Accessible.StaticText
        Accessible.name: value === "" ? text : text + ", " + value

        Rectangle {
            anchors.fill: parent
            anchors.leftMargin: -8
            anchors.rightMargin: -8
            radius: Theme.radiusField
            color: row.pressed ? Theme.rowPressed : row.hovered ? Theme.rowHover : "transparent"
        }

        Image {
            id: rowIcon
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            width: 22
            height: 22
            source: row.icon
            sourceSize.width: 44
            sourceSize.height: 44
            fillMode: Image.PreserveAspectFit
            smooth: true
        }

        Text {
            id: rowLabel
            textFormat: Text.PlainText
            anchors.left: rowIcon.right
            anchors.leftMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            text: row.text
            font.pixelSize: Theme.fontField
            color: Theme.textPrimary
        }

        Item {
            id: trailingSlot
            anchors.left: rowLabel.right
            anchors.leftMargin: 12
            anchors.right: parent.right
            height: parent.height
        }
    }

    // The account's values come from the service: drawn as the words they are, never as markup.
    component Value: Text {
        textFormat: Text.PlainText
        anchors.right: parent ? parent.right : undefined
        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
        width: Math.min(implicitWidth, parent ? parent.width : implicitWidth)
        horizontalAlignment: Text.AlignRight
        elide: Text.ElideMiddle
        // Drawn a little smaller before anything is cut out of it (the expiry with its AM or PM).
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Theme.fontSmall
        font.pixelSize: Theme.fontBody
        color: Theme.textSecondary
    }

    // A value the user may want elsewhere (the e-mail address, the referral code): selected with the
    // mouse and copied with the keyboard's copy. Plain text, like every value from the service.
    component SelectableValue: TextEdit {
        textFormat: TextEdit.PlainText
        readOnly: true
        selectByMouse: true
        activeFocusOnPress: true
        clip: true
        font.pixelSize: Theme.fontBody
        color: Theme.textSecondary
        selectionColor: Theme.brandStart
        selectedTextColor: Theme.textOnBrand
    }

    component Arrow: Image {
        anchors.right: parent ? parent.right : undefined
        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
        width: 16
        height: 16
        source: "qrc:/assets/images/arrow_right.png"
        sourceSize.width: 32
        sourceSize.height: 32
        fillMode: Image.PreserveAspectFit
        smooth: true
    }

    component Divider: Rectangle {
        width: parent ? parent.width : 0
        height: 1
        color: Theme.divider
    }

    DecorativeBackground {}

    ScrollerWithFooter {
        anchors.fill: parent

        AppBar { title: qsTrId("AccountScreenAppBarTitle") }

        Item {
            width: parent.width
            height: detailsCard.height + 32

            BoxWithShadows {
                id: detailsCard
                x: 24
                y: 16
                width: parent.width - 48
                radius: Theme.radiusCard
                padding: 16

                Column {
                    width: parent.width

                    Text {
                        objectName: "accountDetailsHeader"
                        textFormat: Text.PlainText
                        text: qsTrId("AccountScreenDetailsHeader")
                        font.pixelSize: Theme.fontCaption
                        font.weight: Font.DemiBold
                        font.letterSpacing: 0.6
                        color: Theme.inkMuted
                        bottomPadding: 6
                    }

                    DetailRow {
                        objectName: "accountUsernameRow"
                        visible: screenState.showsUsername
                        icon: "qrc:/assets/images/username.png"
                        text: qsTrId("AccountScreenDetailsUsername")
                        value: screenState.username
                        Value { objectName: "accountUsernameValue"; text: screenState.username }
                    }

                    DetailRow {
                        objectName: "accountEmailRow"
                        icon: "qrc:/assets/images/email.png"
                        text: qsTrId("AccountScreenDetailsEmail")
                        value: screenState.email
                        SelectableValue {
                            objectName: "accountEmailValue"
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            width: Math.min(implicitWidth, parent.width)
                            horizontalAlignment: TextEdit.AlignRight
                            text: screenState.email
                        }
                    }

                    DetailRow {
                        objectName: "accountExpirationRow"
                        visible: screenState.showsExpirationDate
                        icon: "qrc:/assets/images/date.png"
                        text: qsTrId("AccountScreenDetailsExpirationDate")
                        value: screenState.expirationDate
                        Value { objectName: "accountExpirationValue"; text: screenState.expirationDate }
                    }

                    DetailRow {
                        id: referralRow
                        objectName: "accountReferralRow"
                        icon: "qrc:/assets/images/referral.png"
                        text: qsTrId("AccountScreenDetailsReferralCode")
                        value: screenState.referralCode
                        action: screenState.hasCustomReferralCode ? null : screenState.openReferralCode

                        // A custom code stands at the end; an ordinary one at the start, with the offer
                        // to customise it.
                        SelectableValue {
                            id: referralValue
                            objectName: "accountReferralValue"
                            anchors.left: screenState.hasCustomReferralCode ? undefined : parent.left
                            anchors.right: screenState.hasCustomReferralCode ? parent.right : undefined
                            anchors.verticalCenter: parent.verticalCenter
                            width: Math.min(implicitWidth, parent.width - (customize.visible ? customize.width + 8 : 0))
                            text: screenState.referralCode
                            font.underline: true
                        }

                        Row {
                            id: customize
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 4
                            visible: !screenState.hasCustomReferralCode

                            Text {
                                objectName: "accountReferralCustomize"
                                textFormat: Text.PlainText
                                anchors.verticalCenter: parent.verticalCenter
                                text: qsTrId("AccountScreenDetailsReferralCodeCustomize")
                                font.pixelSize: Theme.fontBody
                                color: Theme.link
                            }

                            Arrow { anchors.right: undefined }
                        }
                    }
                }
            }
        }

        Item {
            width: parent.width
            height: linksCard.height + 32

            BoxWithShadows {
                id: linksCard
                x: 24
                y: 16
                width: parent.width - 48
                radius: Theme.radiusCard
                padding: 16

                Column {
                    width: parent.width

                    DetailRow {
                        objectName: "accountChangePasswordRow"
                        icon: "qrc:/assets/images/password.png"
                        text: qsTrId("AccountScreenChangePassword")
                        action: screenState.openChangePassword
                        Arrow {}
                    }

                    Divider {}

                    DetailRow {
                        objectName: "accountTermsRow"
                        icon: "qrc:/assets/images/terms.png"
                        text: qsTrId("AccountScreenTermsOfService")
                        action: screenState.openTermsOfService
                        Arrow {}
                    }

                    Divider {}

                    DetailRow {
                        objectName: "accountPrivacyRow"
                        icon: "qrc:/assets/images/terms.png"
                        text: qsTrId("AccountScreenPrivacyPolicy")
                        action: screenState.openPrivacyPolicy
                        Arrow {}
                    }
                }
            }
        }

        Item { width: 1; height: 24 }
    }
}
