import QtQuick
import Ostrel

// The service's announcements: layout and bindings only; AnnouncementScreenState loads them.
Rectangle {
    id: screen

    required property Route route

    color: Theme.pageBackground

    AnnouncementScreenState {
        id: screenState
        route: screen.route
        objectName: "announcementScreenState"
    }

    DecorativeBackground {}

    ScrollerWithFooter {
        anchors.fill: parent

        AppBar {
            title: qsTrId("AnnouncementsScreenAppBarTitle")
        }

        Item {
            width: parent.width
            height: card.height + 40

            BoxWithShadows {
                id: card
                objectName: "announcementCard"
                x: 20
                y: 8
                width: parent.width - 40
                radius: Theme.radiusPanel
                padding: 0
                height: Math.max(24, rows.height)

                Column {
                    id: rows
                    width: parent.width

                    // Dense rows that do not react to taps: the text over its date.
                    Repeater {
                        model: screenState.rows

                        Item {
                            id: row
                            required property var modelData
                            required property int index

                            width: parent ? parent.width : 0 // the column of rows
                            height: lines.height + 20

                            Rectangle {
                                visible: row.index > 0
                                x: 16
                                width: parent.width - 32
                                height: 1
                                color: Theme.divider
                            }

                            Column {
                                id: lines
                                x: 16
                                y: 10
                                width: parent.width - 32
                                spacing: 2

                                Text {
                                    objectName: "announcementText" + row.index
                                    width: parent.width
                                    text: row.modelData.text
                                    textFormat: Text.PlainText // the service's text may hold markup
                                    wrapMode: Text.Wrap
                                    color: Theme.ink
                                    font.pixelSize: Theme.fontBody
                                }
                                Text {
                                    objectName: "announcementDate" + row.index
                                    text: row.modelData.date
                                    textFormat: Text.PlainText
                                    color: Theme.inkMuted
                                    font.pixelSize: Theme.fontSmall
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
