import QtQuick
import Ostrel

// The list of regions: layout and bindings only; NodeListScreenState loads the list and closes the
// screen with the tapped node.
Rectangle {
    id: screen

    required property Route route

    color: Theme.pageBackground

    NodeListScreenState {
        id: screenState
        route: screen.route
        objectName: "nodeListScreenState"
    }

    DecorativeBackground {}

    ScrollerWithFooter {
        anchors.fill: parent

        AppBar {
            title: qsTrId("NodeListScreenAppBarTitle")
        }

        // The card as wide as the screen less 40; the whole page scrolls as one.
        Item {
            width: parent.width
            height: card.height + 40

            BoxWithShadows {
                id: card
                objectName: "nodeCard"
                x: 20
                y: 8
                width: parent.width - 40
                radius: Theme.radiusPanel
                padding: 0
                height: screenState.loading ? 88 : rows.height

                ProgressSpinner {
                    objectName: "nodeListProgress"
                    visible: screenState.loading
                    anchors.centerIn: parent
                }

                Column {
                    id: rows
                    visible: !screenState.loading
                    width: parent.width

                    Repeater {
                        model: screenState.rows

                        Pressable {
                            id: row
                            required property int index
                            required property string name
                            required property url flag
                            required property bool selected

                            objectName: "nodeRow" + index
                            width: parent ? parent.width : 0 // the column of rows
                            height: 60
                            focusRadius: 10
                            text: name
                            action: () => screenState.nodeTapped(index)
                            Accessible.role: Accessible.ListItem
                            Accessible.checkable: true
                            Accessible.checked: selected

                            Rectangle {
                                anchors.fill: parent
                                anchors.margins: 1
                                radius: 10
                                color: row.pressed ? Theme.rowPressed : row.hovered ? Theme.rowHover : "transparent"
                            }

                            Image {
                                id: flag
                                x: 18
                                anchors.verticalCenter: parent.verticalCenter
                                width: 32
                                height: 32
                                source: row.flag
                                fillMode: Image.PreserveAspectFit
                                sourceSize.width: 64
                                sourceSize.height: 48

                                // A thin frame, so that white parts of a flag keep their edge on the card.
                                Rectangle {
                                    anchors.centerIn: parent
                                    width: flag.paintedWidth + 2
                                    height: flag.paintedHeight + 2
                                    color: "transparent"
                                    border.color: Theme.flagBorder
                                }
                            }

                            Text {
                                objectName: "nodeName" + row.index
                                anchors.left: flag.right
                                anchors.leftMargin: 14
                                anchors.right: mark.left
                                anchors.rightMargin: 10
                                anchors.verticalCenter: parent.verticalCenter
                                text: row.name
                                color: Theme.ink
                                font.pixelSize: Theme.fontField
                                elide: Text.ElideRight
                            }

                            Image {
                                id: mark
                                objectName: "selectedMark" + row.index
                                visible: row.selected
                                anchors.right: parent.right
                                anchors.rightMargin: 18
                                anchors.verticalCenter: parent.verticalCenter
                                width: visible ? 24 : 0
                                height: 24
                                source: "qrc:/assets/images/selected_node.png"
                                sourceSize.width: 48
                                sourceSize.height: 48
                            }

                            // The divider between rows.
                            Rectangle {
                                visible: row.index > 0
                                x: 18
                                width: parent.width - 36
                                height: 1
                                color: Theme.divider
                            }
                        }
                    }
                }
            }
        }
    }
}
