import QtQuick
import Ostrel

// The main screen: layout and bindings only; MainScreenState holds every flag and rule.
Rectangle {
    id: screen

    required property Route route

    // Short windows shrink the vertical gaps only.
    readonly property bool compact: height <= 667
    readonly property real headerHeight: screenState.desktop || compact ? 200 : 250
    readonly property real gap: compact ? 12 : 24

    color: Theme.pageBackground

    MainScreenState {
        id: screenState
        route: screen.route
        objectName: "mainScreenState"
    }

    DecorativeBackground {
        height: screen.headerHeight
    }

    // Screen readers hear each change of the connection state ("Connected"): an alert whose name changes,
    // not drawn (the connect button and the running time show the state to the eye).
    Item {
        objectName: "connectionStateAnnouncement"
        Accessible.role: Accessible.AlertMessage
        Accessible.name: screenState.connectionStateText
    }

    ScrollerWithFooter {
        anchors.fill: parent

        // Top row: settings on the left; the PRO badge or the upgrade button on the right.
        Item {
            width: parent.width
            height: 80

            Pressable {
                id: settingsButton
                objectName: "settingsButton"
                x: 18
                anchors.verticalCenter: parent.verticalCenter
                width: Theme.roundButtonSize
                height: Theme.roundButtonSize
                focusRadius: height / 2
                text: qsTrId("SettingsScreenAppBarTitle")
                action: screenState.openSettings

                Circle {
                    anchors.centerIn: parent
                    radius: settingsButton.height / 2
                    color: settingsButton.pressed ? Theme.glassPressed : settingsButton.hovered ? Theme.glassHover : Qt.rgba(1, 1, 1, 0.6)

                    Image {
                        anchors.centerIn: parent
                        width: 24
                        height: 24
                        source: "qrc:/assets/images/settings.png"
                        sourceSize.width: 96
                        sourceSize.height: 96
                        smooth: true
                    }
                }
            }

            Pill {
                objectName: "proBadge"
                visible: screenState.topBadge === MainScreenState.ProBadge
                anchors.right: parent.right
                anchors.rightMargin: 18
                anchors.verticalCenter: parent.verticalCenter
                icon: "qrc:/assets/images/pro.png"
                text: "PRO"
                textColor: Theme.warning
                action: screenState.openAccount
            }

            Pill {
                objectName: "upgradeButton"
                visible: screenState.topBadge === MainScreenState.UpgradeButton
                anchors.right: parent.right
                anchors.rightMargin: 18
                anchors.verticalCenter: parent.verticalCenter
                icon: "qrc:/assets/images/free.png"
                text: qsTrId("MainScreenSmallUpgradeButtonTitle")
                textColor: Theme.accentStrong
                action: screenState.navigateToPurchaseScreen
            }
        }

        Item { width: 1; height: screen.compact ? 0 : 8 }

        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            width: screen.compact ? 96 : 120
            height: width
            source: "qrc:/assets/images/logo.png"
            sourceSize.width: 240
            sourceSize.height: 240
            smooth: true
        }

        Item { width: 1; height: screen.gap + 8 }

        GradientButton {
            id: connectButton
            objectName: "connectButton"

            readonly property int look: screenState.connectButtonLook
            readonly property bool working: look === MainScreenState.Busy || look === MainScreenState.Stopping

            anchors.horizontalCenter: parent.horizontalCenter
            width: 260
            height: 64
            radius: height / 2
            fontSize: Theme.fontDialogTitle
            // While working the button shows a spinner; its name stays for screen readers.
            text: look === MainScreenState.Connect ? qsTrId("MainScreenConnectButtonTitleConnect")
                                                   : qsTrId("MainScreenConnectButtonTitleDisconnect")
            showsText: !working
            action: look === MainScreenState.Busy ? null : screenState.connectButtonPressed

            ProgressSpinner {
                objectName: "connectProgress"
                anchors.centerIn: parent
                visible: connectButton.working
                color: Theme.textOnBrand
            }
        }

        Item { width: 1; height: 12 }

        // The account notice, or an empty gap of the same height.
        Text {
            objectName: "accountNotice"
            textFormat: Text.PlainText
            width: parent.width
            height: 28
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            color: Theme.error
            font.pixelSize: Theme.fontBody
            font.weight: Font.Medium
            text: screenState.accountNotice === MainScreenState.ProExpired ? qsTrId("MainScreenAccountHasExpiredText")
                : screenState.accountNotice === MainScreenState.TrialExpired ? qsTrId("MainScreenFreeTrialHasExpiredText") : ""
        }

        Item {
            width: parent.width
            height: purchaseButton.visible ? purchaseButton.height + 4 : 0

            GradientButton {
                id: purchaseButton
                objectName: "purchaseButton"
                visible: screenState.purchaseButtonShown
                anchors.horizontalCenter: parent.horizontalCenter
                width: 260
                height: 46
                radius: height / 2
                fontSize: Theme.fontField
                text: qsTrId("MainScreenPurchaseButtonTitle")
                action: screenState.navigateToPurchaseScreen
            }
        }

        Item { width: 1; height: screen.gap }

        // Desktop: a dropped tunnel is being started again.
        Text {
            objectName: "reconnectingNotice"
            textFormat: Text.PlainText
            visible: screenState.reconnecting
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            color: Theme.accentStrong
            font.pixelSize: Theme.fontBody
            font.weight: Font.Medium
            text: qsTrId("MainScreenReconnectingText")
            Accessible.role: Accessible.StaticText
            Accessible.ignored: !visible
            Accessible.name: text
        }

        // Only while connected: the time, and on phones with statistics on, the traffic; on desktops the
        // live traffic while the background service counts it.
        Row {
            objectName: "statsRow"
            visible: screenState.statsShown
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: screen.width < 400 ? 20 : 32

            StatColumn {
                label: qsTrId("MainScreenStatsTime")
                value: screenState.durationText
                valueName: "durationText"
            }
            StatColumn {
                visible: screenState.trafficShown
                label: qsTrId("MainScreenStatsDownload")
                value: screenState.downloadText
                valueName: "downloadText"
            }
            StatColumn {
                visible: screenState.trafficShown
                label: qsTrId("MainScreenStatsUpload")
                value: screenState.uploadText
                valueName: "uploadText"
            }
            StatColumn {
                visible: screenState.liveTrafficShown
                label: qsTrId("MainScreenStatsDownload")
                value: screenState.liveDownloadText
                detail: screenState.downloadSpeedText
                valueName: "liveDownloadText"
            }
            StatColumn {
                visible: screenState.liveTrafficShown
                label: qsTrId("MainScreenStatsUpload")
                value: screenState.liveUploadText
                detail: screenState.uploadSpeedText
                valueName: "liveUploadText"
            }
        }

        // Desktop: the local SOCKS5 proxy for other programs, as an address or a shell line.
        Row {
            visible: screenState.desktop
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 8

            TextLink {
                objectName: "copyProxyAddressButton"
                text: qsTrId("MainScreenCopyProxyAddressButtonTitle")
                fontSize: Theme.fontCaption
                action: screenState.copyProxyAddress
            }
            TextLink {
                objectName: "copyProxyShellLineButton"
                text: qsTrId("MainScreenCopyProxyShellLineButtonTitle")
                fontSize: Theme.fontCaption
                action: screenState.copyProxyShellLine
            }
        }

        Text {
            objectName: "copyNotice"
            textFormat: Text.PlainText
            width: parent.width
            height: screenState.desktop ? implicitHeight : 0
            horizontalAlignment: Text.AlignHCenter
            color: Theme.inkMuted
            font.pixelSize: Theme.fontCaption
            text: screenState.copyNotice
            Accessible.role: Accessible.AlertMessage
            Accessible.ignored: text === ""
            Accessible.name: text
        }

        Item { width: 1; height: screenState.supportLinkShown ? screen.gap : 0 }

        TextLink {
            objectName: "supportLink"
            visible: screenState.supportLinkShown
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTrId("MainScreenCustomerSupportButtonTitle")
            color: Theme.linkSupport
            action: screenState.showSupportChat
        }

        Item { width: 1; height: screen.gap }

        footer: Column {
            topPadding: 8
            bottomPadding: screen.compact ? 16 : 28
            spacing: screen.compact ? 10 : 16

            // The service's footer text; a link when it comes with an address.
            Pressable {
                id: footer
                readonly property bool link: screenState.footerUrl !== ""
                visible: screenState.footerText !== ""
                anchors.horizontalCenter: parent.horizontalCenter
                width: footerText.width
                height: footerText.height
                focusRadius: Theme.radiusSmall
                text: screenState.footerText
                action: link ? screenState.openFooterLink : null
                Accessible.role: link ? Accessible.Link : Accessible.StaticText

                Text {
                    id: footerText
                    objectName: "footerText"
                    width: Math.min(implicitWidth, screen.width - 40)
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: screenState.footerText
                    textFormat: Text.PlainText // the service's text may hold markup
                    color: footer.link ? Theme.linkStrong : Theme.textSecondary
                    font.pixelSize: Theme.fontBody
                    font.underline: footer.link
                }
            }

            // The region: the chosen node's flag and name, or an invitation to choose one; pressed anywhere it
            // opens the node list.
            Pressable {
                id: regionButton
                objectName: "regionButton"
                anchors.horizontalCenter: parent.horizontalCenter
                // As wide as the window allows (within reason): the region's name takes what is left.
                width: Math.min(screen.width - 2 * Theme.spacingLarge, 440)
                height: 42
                focusRadius: height / 2
                // What it shows, then what it does: "Germany, Region" or "Please, select a region, Region".
                text: (screenState.hasNode ? screenState.nodeName : qsTrId("MainScreenSelectNodeButtonEmptyText")) + ", " + qsTrId("MainScreenSelectNodeButtonTitle")
                action: screenState.regionButtonPressed

                Rectangle {
                    anchors.fill: parent
                    radius: height / 2
                    color: regionButton.pressed ? Theme.rowPressed : Theme.surface
                    border.color: Theme.cardBorder
                }

                Image {
                    id: flag
                    visible: screenState.hasNode
                    x: 14
                    anchors.verticalCenter: parent.verticalCenter
                    width: 26
                    height: 20
                    source: screenState.nodeFlag
                    fillMode: Image.PreserveAspectFit

                    Rectangle {
                        anchors.centerIn: parent
                        width: flag.paintedWidth + 2
                        height: flag.paintedHeight + 2
                        color: "transparent"
                        border.color: Theme.flagBorder
                    }
                }

                Text {
                    id: nodeName
                    objectName: "regionName"
                    anchors.left: screenState.hasNode ? flag.right : parent.left
                    anchors.leftMargin: screenState.hasNode ? 10 : 16
                    anchors.right: regionTag.left
                    anchors.rightMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    clip: true
                    text: screenState.hasNode ? screenState.nodeName : qsTrId("MainScreenSelectNodeButtonEmptyText")
                    textFormat: Text.PlainText // a node name from the service may hold markup
                    color: screenState.hasNode ? Theme.ink : Theme.inkMuted
                    font.pixelSize: Theme.fontBody
                    maximumLineCount: 1
                    wrapMode: Text.NoWrap

                    // A name too long for the button fades out at its end.
                    Rectangle {
                        visible: nodeName.implicitWidth > nodeName.width
                        anchors.right: parent.right
                        width: 28
                        height: parent.height
                        gradient: Gradient {
                            orientation: Gradient.Horizontal
                            GradientStop { position: 0; color: Qt.rgba(1, 1, 1, 0) }
                            GradientStop { position: 1; color: Theme.surface }
                        }
                    }
                }

                // The tag is drawn as a button but belongs to the region button: one stop for Tab.
                GradientButton {
                    id: regionTag
                    objectName: "regionTag"
                    anchors.right: parent.right
                    anchors.rightMargin: 4
                    anchors.verticalCenter: parent.verticalCenter
                    width: regionTagRow.width + 24
                    height: Theme.smallButtonHeight
                    radius: height / 2
                    activeFocusOnTab: false
                    Accessible.ignored: true
                    action: screenState.regionButtonPressed

                    Row {
                        id: regionTagRow
                        anchors.centerIn: parent
                        spacing: 6
                        Text {
                            textFormat: Text.PlainText
                            anchors.verticalCenter: parent.verticalCenter
                            text: qsTrId("MainScreenSelectNodeButtonTitle")
                            color: Theme.textOnBrand
                            font.pixelSize: Theme.fontCaption
                            font.weight: Font.Medium
                        }
                        Image {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 8
                            height: 12
                            source: "qrc:/assets/images/forward_white.png"
                            sourceSize.width: 48
                            sourceSize.height: 72
                        }
                    }
                }
            }
        }
    }
}
