import QtQuick
import Ostrel

// The settings hub: layout and bindings only. SettingsScreenState decides which rows show, what they
// read and what a tap or a switch does; this page draws its rows in order, a grey band between groups.
Rectangle {
    id: screen

    required property Route route

    color: Theme.pageBackground

    SettingsScreenState {
        id: screenState
        route: screen.route
        objectName: "settingsScreenState"
    }

    DecorativeBackground {}

    ScrollerWithFooter {
        id: scroller
        anchors.fill: parent

        AppBar {
            title: qsTrId("SettingsScreenAppBarTitle")
        }

        // Nothing but the title bar until the facade holds an account.
        Column {
            width: parent.width
            visible: screenState.hasAccount
            spacing: 16

            BoxWithShadows {
                objectName: "settingsHeader"
                x: 20
                width: parent.width - 40
                height: 160
                radius: Theme.radiusPanel
                padding: 0

                Column {
                    width: parent.width
                    y: 22
                    spacing: 10

                    Text {
                        objectName: "settingsHeaderTitle"
                        textFormat: Text.PlainText
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: screenState.headerTitle
                        color: Theme.ink
                        font.pixelSize: Theme.fontTitle
                        font.weight: Font.Bold
                    }

                    Text {
                        textFormat: Text.PlainText
                        width: parent.width - 24
                        x: 12
                        horizontalAlignment: Text.AlignHCenter
                        text: qsTrId("SettingsScreenHeaderText")
                        color: Theme.textSecondary
                        font.pixelSize: Theme.fontCaption
                        wrapMode: Text.WordWrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                    }

                    Row {
                        anchors.horizontalCenter: parent.horizontalCenter
                        spacing: 18

                        Repeater {
                            model: ["rocket", "lock", "4k", "globe", "ad2"]

                            Image {
                                required property string modelData
                                width: 38
                                height: 38
                                source: "qrc:/assets/images/" + modelData + ".png"
                                sourceSize.width: 76
                                sourceSize.height: 76
                                fillMode: Image.PreserveAspectFit
                            }
                        }
                    }
                }
            }

            BoxWithShadows {
                objectName: "settingsList"
                x: 20
                width: parent.width - 40
                radius: Theme.radiusPanel
                padding: 0

                Column {
                    id: list
                    width: parent.width

                    // The rows call the screen's state by its id (Qt 6.4 has no ComponentBehavior: Bound).
                    // qmllint disable unqualified
                    Repeater {
                        model: screenState.rows

                        Column {
                            id: entry
                            required property int index
                            required property int row
                            required property string name
                            required property string title
                            required property string icon
                            required property int iconWidth
                            required property int iconHeight
                            required property int trailing
                            required property string value
                            required property bool checked
                            required property bool movable
                            required property bool busy
                            required property bool startsGroup
                            readonly property bool tappable: trailing !== SettingsScreenState.Switch

                            width: list.width

                            // The band between two groups.
                            Rectangle {
                                visible: entry.startsGroup
                                width: parent.width
                                height: 8
                                color: Theme.groupBand
                            }

                            PressableRow {
                                id: rowItem
                                objectName: "settingsRow" + entry.name
                                divider: entry.index > 0 && !entry.startsGroup
                                shaded: screenState.pressedRow === entry.row
                                text: entry.value === "" ? entry.title : entry.title + ", " + entry.value
                                action: entry.tappable ? () => screenState.rowTapped(entry.row) : null
                                // A row that opens a page or acts is one button; a switch's row is told by
                                // its switch alone (one check box with the row's name).
                                Accessible.role: Accessible.Button
                                Accessible.ignored: !entry.tappable
                                onPressedChanged: pressed ? screenState.rowPressed(entry.row) : screenState.rowReleased()

                                leading: Image {
                                    visible: entry.icon !== ""
                                    width: visible ? entry.iconWidth : 0
                                    height: entry.iconHeight
                                    source: entry.icon
                                    sourceSize.width: 2 * width
                                    sourceSize.height: 2 * height
                                    fillMode: Image.PreserveAspectFit
                                }

                                trailing: [
                                    Text {
                                        objectName: "settingsRowValue" + entry.name
                                        anchors.verticalCenter: parent.verticalCenter
                                        // A switch's row says it under its title (the caption below).
                                        visible: entry.value !== "" && entry.trailing !== SettingsScreenState.Switch
                                        // Room for the value: what the title leaves free.
                                        width: Math.max(0, Math.min(implicitWidth, rowItem.width - rowItem.trailingMargin - (rowItem.contentLeft + title.implicitWidth + Theme.rowInset) - (arrow.visible ? arrow.width + Theme.spacingSmall : 0)))
                                        text: entry.value
                                        textFormat: Text.PlainText // the account's user name is the service's
                                        color: entry.row === SettingsScreenState.AccountDetails ? Theme.linkStrong : Theme.inkMuted
                                        font.pixelSize: Theme.fontCaption
                                        horizontalAlignment: Text.AlignRight
                                        elide: Text.ElideRight
                                    },
                                    ToggleSwitch {
                                        objectName: "settingsSwitch" + entry.name
                                        visible: entry.trailing === SettingsScreenState.Switch
                                        anchors.verticalCenter: parent.verticalCenter
                                        checked: entry.checked
                                        enabled: entry.movable
                                        accessibleName: entry.title
                                        accessibleDescription: entry.value
                                        onToggled: on => screenState.switchToggled(entry.row, on)
                                    },
                                    Image {
                                        visible: entry.trailing === SettingsScreenState.ChatPicture
                                        anchors.verticalCenter: parent.verticalCenter
                                        width: Theme.rowIconSize
                                        height: Theme.rowIconSize
                                        source: "qrc:/assets/images/chat.png"
                                        sourceSize.width: 2 * width
                                        sourceSize.height: 2 * height
                                    },
                                    ShareIcon {
                                        visible: entry.trailing === SettingsScreenState.ShareIcon
                                        anchors.verticalCenter: parent.verticalCenter
                                    },
                                    ProgressSpinner {
                                        objectName: "settingsRowBusy" + entry.name
                                        visible: entry.busy
                                        anchors.verticalCenter: parent.verticalCenter
                                        width: 20
                                        height: 20
                                        lineWidth: 2.5
                                    },
                                    Image {
                                        id: arrow
                                        visible: entry.trailing === SettingsScreenState.Arrow
                                        anchors.verticalCenter: parent.verticalCenter
                                        width: 12
                                        height: Theme.rowIconSize
                                        source: "qrc:/assets/images/arrow_right.png"
                                        sourceSize.width: 2 * width
                                        sourceSize.height: 2 * height
                                        fillMode: Image.PreserveAspectFit
                                    }
                                ]

                                Column {
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: parent.width

                                    Text {
                                        id: title
                                        objectName: "settingsRowTitle" + entry.name
                                        textFormat: Text.PlainText
                                        width: Math.min(implicitWidth, parent.width)
                                        text: entry.title
                                        color: Theme.ink
                                        font.pixelSize: Theme.fontField
                                        wrapMode: entry.row === SettingsScreenState.TermsOfService ? Text.WordWrap : Text.NoWrap
                                        elide: Text.ElideRight
                                        maximumLineCount: 2
                                    }

                                    // A switch row's value: why it cannot be moved now.
                                    Text {
                                        objectName: "settingsRowCaption" + entry.name
                                        textFormat: Text.PlainText
                                        visible: entry.value !== "" && entry.trailing === SettingsScreenState.Switch
                                        width: parent.width
                                        text: entry.value
                                        color: Theme.inkMuted
                                        font.pixelSize: Theme.fontSmall
                                        elide: Text.ElideRight
                                    }
                                }
                            }
                        }
                    }
                    // qmllint enable unqualified
                }
            }

            Column {
                width: parent.width
                spacing: 4

                Text {
                    objectName: "versionText"
                    textFormat: Text.PlainText
                    anchors.horizontalCenter: parent.horizontalCenter
                    padding: 6
                    text: screenState.versionText
                    color: Theme.textHint
                    font.pixelSize: Theme.fontSmall

                    MouseArea {
                        anchors.fill: parent
                        onClicked: screenState.versionTapped()
                    }
                }

                Text {
                    objectName: "developmentModeText"
                    textFormat: Text.PlainText
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: screenState.developmentMode
                    text: "Development Mode Enabled"
                    color: Theme.textHint
                    font.pixelSize: Theme.fontSmall
                }

                Item { width: 1; height: 24 }
            }
        }
    }

    // The short notice after the share text went to the clipboard.
    Rectangle {
        objectName: "shareNotice"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 32
        width: Math.min(parent.width - 40, noticeText.implicitWidth + 32)
        height: 40
        radius: height / 2
        color: Theme.noticeBackground
        opacity: screenState.shareNoticeShown ? 1 : 0
        visible: opacity > 0
        Behavior on opacity { NumberAnimation { duration: 150 } }

        Text {
            id: noticeText
            textFormat: Text.PlainText
            anchors.centerIn: parent
            width: Math.min(implicitWidth, parent.width - 32)
            text: qsTrId("SettingsScreenShareAppCopiedText")
            color: Theme.textOnBrand
            font.pixelSize: Theme.fontCaption
            elide: Text.ElideRight
        }
    }
}
