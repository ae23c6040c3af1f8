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

    ScrollerWithFooter {
        anchors.fill: parent

        // Top row: settings on the left; the PRO badge or the upgrade button on the right.
        Item {
            width: parent.width
            height: 80

            Circle {
                objectName: "settingsButton"
                x: 18
                anchors.verticalCenter: parent.verticalCenter
                radius: 22
                color: settingsArea.pressed ? Qt.rgba(1, 1, 1, 0.85) : Qt.rgba(1, 1, 1, 0.6)

                GearIcon {
                    anchors.centerIn: parent
                }

                MouseArea {
                    id: settingsArea
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: screenState.openSettings()
                }
            }

            Pill {
                objectName: "proBadge"
                visible: screenState.topBadge === MainScreenState.ProBadge
                icon: "qrc:/assets/images/pro.png"
                text: "PRO"
                textColor: Theme.warning
                onClicked: screenState.openAccount()
            }

            Pill {
                objectName: "upgradeButton"
                visible: screenState.topBadge === MainScreenState.UpgradeButton
                icon: "qrc:/assets/images/free.png"
                text: qsTrId("MainScreenSmallUpgradeButtonTitle")
                textColor: Theme.accentStrong
                onClicked: screenState.navigateToPurchaseScreen()
            }
        }

        Item { width: 1; height: screen.compact ? 0 : 8 }

        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            width: screen.compact ? 96 : 120
            height: width
            source: "qrc:/assets/images/logo.png"
            sourceSize: Qt.size(240, 240)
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
            radius: 32
            fontSize: 20
            text: look === MainScreenState.Disconnect ? qsTrId("MainScreenConnectButtonTitleDisconnect")
                : look === MainScreenState.Connect ? qsTrId("MainScreenConnectButtonTitleConnect") : ""
            action: look === MainScreenState.Busy ? null : screenState.connectButtonPressed

            ProgressSpinner {
                objectName: "connectProgress"
                anchors.centerIn: parent
                visible: connectButton.working
                color: "white"
            }
        }

        Item { width: 1; height: 12 }

        // The account notice, or an empty gap of the same height.
        Text {
            objectName: "accountNotice"
            width: parent.width
            height: 28
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            color: Theme.error
            font.pixelSize: 15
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
                radius: 23
                fontSize: 16
                text: qsTrId("MainScreenPurchaseButtonTitle")
                action: screenState.navigateToPurchaseScreen
            }
        }

        Item { width: 1; height: screen.gap }

        // Only while connected: the time, and on phones with statistics on, the traffic.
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
        }

        Item { width: 1; height: screenState.supportLinkShown ? screen.gap : 0 }

        Text {
            objectName: "supportLink"
            visible: screenState.supportLinkShown
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTrId("MainScreenCustomerSupportButtonTitle")
            color: Theme.linkSupport
            font.pixelSize: 18
            font.bold: true
            font.underline: true

            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: screenState.showSupportChat()
            }
        }

        Item { width: 1; height: screen.gap }

        footer: Column {
            topPadding: 8
            bottomPadding: screen.compact ? 16 : 28
            spacing: screen.compact ? 10 : 16

            Text {
                objectName: "footerText"
                readonly property bool link: screenState.footerUrl !== ""
                visible: screenState.footerText !== ""
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(implicitWidth, screen.width - 40)
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: screenState.footerText
                color: link ? Theme.linkStrong : Theme.textSecondary
                font.pixelSize: 15
                font.underline: link

                MouseArea {
                    anchors.fill: parent
                    enabled: parent.link
                    cursorShape: parent.link ? Qt.PointingHandCursor : Qt.ArrowCursor
                    onClicked: screenState.openFooterLink()
                }
            }

            // The region: the chosen node's flag and name, or an invitation to choose one; pressed anywhere it
            // opens the node list.
            Rectangle {
                objectName: "regionButton"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 280
                height: 42
                radius: 21
                color: "white"
                border.color: Theme.cardBorder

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
                    color: screenState.hasNode ? Theme.ink : Theme.inkMuted
                    font.pixelSize: 15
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
                            GradientStop { position: 1; color: "white" }
                        }
                    }
                }

                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: screenState.regionButtonPressed()
                }

                GradientButton {
                    id: regionTag
                    objectName: "regionTag"
                    anchors.right: parent.right
                    anchors.rightMargin: 4
                    anchors.verticalCenter: parent.verticalCenter
                    width: regionTagRow.width + 24
                    height: 34
                    radius: 17
                    action: screenState.regionButtonPressed

                    Row {
                        id: regionTagRow
                        anchors.centerIn: parent
                        spacing: 6
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: qsTrId("MainScreenSelectNodeButtonTitle")
                            color: "white"
                            font.pixelSize: 14
                            font.weight: Font.Medium
                        }
                        // A forward arrow in white: two strokes.
                        Item {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 8
                            height: 12
                            Rectangle { x: 0; y: 2.6; width: 8; height: 2; radius: 1; color: "white"; rotation: 45; antialiasing: true }
                            Rectangle { x: 0; y: 7.4; width: 8; height: 2; radius: 1; color: "white"; rotation: -45; antialiasing: true }
                        }
                    }
                }
            }
        }
    }

    // A gear drawn from plain shapes: eight teeth around a ring.
    component GearIcon: Item {
        width: 24
        height: 24

        Repeater {
            model: 4
            Rectangle {
                required property int index
                anchors.centerIn: parent
                width: 22
                height: 5
                radius: 1.5
                color: Theme.accent
                rotation: index * 45
                antialiasing: true
            }
        }
        Rectangle {
            anchors.centerIn: parent
            width: 17
            height: 17
            radius: 8.5
            color: Theme.accent
        }
        Rectangle {
            anchors.centerIn: parent
            width: 7
            height: 7
            radius: 3.5
            color: "white"
        }
    }

    // A small rounded label with a picture, pressed like a button.
    component Pill: Rectangle {
        id: pill

        property url icon
        property string text
        property color textColor
        signal clicked

        anchors.right: parent.right
        anchors.rightMargin: 18
        anchors.verticalCenter: parent.verticalCenter
        width: pillRow.width + 24
        height: 36
        radius: 18
        color: pillArea.pressed ? Theme.rowPressed : "white"
        border.color: Qt.rgba(1, 1, 1, 0.9)

        Row {
            id: pillRow
            anchors.centerIn: parent
            spacing: 6
            Image {
                anchors.verticalCenter: parent.verticalCenter
                width: 22
                height: 22
                source: pill.icon
                sourceSize: Qt.size(44, 44)
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: pill.text
                color: pill.textColor
                font.pixelSize: 14
                font.bold: true
            }
        }

        MouseArea {
            id: pillArea
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: pill.clicked()
        }
    }

    // One column of the statistics row: a caption over a value.
    component StatColumn: Column {
        property string label
        property string value
        property string valueName
        spacing: 4

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: parent.label
            color: Theme.inkMuted
            font.pixelSize: 14
        }
        Text {
            objectName: parent.valueName
            anchors.horizontalCenter: parent.horizontalCenter
            text: parent.value
            color: Theme.ink
            font.pixelSize: 22
            font.weight: Font.DemiBold
            font.family: "DejaVu Sans Mono"
        }
    }
}
