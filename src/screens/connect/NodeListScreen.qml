import QtQuick
import Ostrel

// The list of regions: layout and bindings only; NodeListScreenState loads the list, measures the
// latencies, filters, orders and keeps the favourites, and closes the screen with the chosen node.
Rectangle {
    id: screen

    required property Route route

    color: Theme.pageBackground

    NodeListScreenState {
        id: screenState
        route: screen.route
        objectName: "nodeListScreenState"
        onSearchFocusRequested: search.forceActiveFocus()
    }

    DecorativeBackground {}

    ScrollerWithFooter {
        anchors.fill: parent

        AppBar {
            title: qsTrId("NodeListScreenAppBarTitle")
        }

        // The search and the order, above the list.
        Item {
            width: parent.width
            height: tools.height + 16

            BoxWithShadows {
                id: tools
                x: 20
                y: 8
                width: parent.width - 40
                height: 112
                radius: Theme.radiusPanel
                padding: 0

                FormField {
                    id: search
                    objectName: "nodeSearchField"
                    x: 18
                    width: parent.width - 36
                    icon: "qrc:/assets/images/search.png"
                    hint: qsTrId("NodeListScreenSearchInputHintText")
                    text: screenState.searchText
                    onTextEdited: screenState.searchText = text
                    onAccepted: screenState.searchAccepted()
                    // Esc empties the field first; on an empty field it goes back, as everywhere.
                    clearsOnEscape: true
                }

                Text {
                    id: sortTitle
                    textFormat: Text.PlainText
                    anchors.left: parent.left
                    anchors.leftMargin: 18
                    anchors.right: sortSwitch.left
                    anchors.rightMargin: 12
                    anchors.verticalCenter: sortSwitch.verticalCenter
                    text: qsTrId("NodeListScreenSortByLatencyTitle")
                    color: Theme.ink
                    font.pixelSize: Theme.fontBody
                    elide: Text.ElideRight
                }

                ToggleSwitch {
                    id: sortSwitch
                    objectName: "nodeSortSwitch"
                    anchors.right: parent.right
                    anchors.rightMargin: 18
                    y: 70
                    accessibleName: sortTitle.text
                    checked: screenState.sortedByLatency
                    onToggled: on => screenState.sortedByLatency = on
                }
            }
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
                // An empty list still shows the card, one row high.
                height: screenState.loading ? 88 : Math.max(content.height, 60)

                ProgressSpinner {
                    objectName: "nodeListProgress"
                    visible: screenState.loading
                    anchors.centerIn: parent
                }

                Column {
                    id: content
                    visible: !screenState.loading
                    width: parent.width

                    Pressable {
                        id: fastest
                        objectName: "fastestRegion"
                        visible: screenState.fastestShown
                        width: parent.width
                        height: visible ? 68 : 0
                        focusRadius: Theme.radiusRow
                        text: qsTrId("NodeListScreenFastestRegionTitle") + ", " + screenState.fastestCaption
                        action: screenState.fastestAvailable ? screenState.fastestTapped : null

                        Rectangle {
                            anchors.fill: parent
                            anchors.margins: 1
                            radius: Theme.radiusRow
                            color: fastest.pressed ? Theme.rowPressed : fastest.hovered ? Theme.rowHover : "transparent"
                        }

                        Image {
                            id: rocket
                            x: 18
                            anchors.verticalCenter: parent.verticalCenter
                            width: 32
                            height: 32
                            source: "qrc:/assets/images/rocket.png"
                            sourceSize.width: 64
                            sourceSize.height: 64
                        }

                        Column {
                            anchors.left: rocket.right
                            anchors.leftMargin: 14
                            anchors.right: parent.right
                            anchors.rightMargin: 18
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 2

                            Text {
                                textFormat: Text.PlainText
                                width: parent.width
                                text: qsTrId("NodeListScreenFastestRegionTitle")
                                color: Theme.ink
                                font.pixelSize: Theme.fontField
                                font.bold: true
                                elide: Text.ElideRight
                            }

                            Text {
                                objectName: "fastestRegionCaption"
                                width: parent.width
                                text: screenState.fastestCaption
                                textFormat: Text.PlainText // holds the service's region name
                                color: Theme.inkMuted
                                font.pixelSize: Theme.fontCaption
                                elide: Text.ElideRight
                            }
                        }
                    }

                    Text {
                        objectName: "nodeSearchNothingFound"
                        textFormat: Text.PlainText
                        visible: screenState.nothingFound
                        width: parent.width
                        height: visible ? 60 : 0
                        leftPadding: 18
                        rightPadding: 18
                        verticalAlignment: Text.AlignVCenter
                        text: qsTrId("NodeListScreenNothingFoundText")
                        color: Theme.inkMuted
                        font.pixelSize: Theme.fontBody
                        wrapMode: Text.Wrap
                    }

                    Repeater {
                        model: screenState.rows

                        Column {
                            id: entry
                            required property int index
                            required property string name
                            required property url flag
                            required property bool selected
                            required property bool favourite
                            required property string latencyText
                            required property string latencyBand
                            required property string groupTitle

                            width: parent ? parent.width : 0 // the column of rows

                            Text {
                                objectName: "nodeGroupTitle" + entry.index
                                textFormat: Text.PlainText
                                visible: entry.groupTitle !== ""
                                width: parent.width
                                height: visible ? 34 : 0
                                leftPadding: 18
                                topPadding: 12
                                text: entry.groupTitle
                                color: Theme.titleAccent
                                font.pixelSize: Theme.fontSmall
                                font.bold: true
                                font.capitalization: Font.AllUppercase
                            }

                            Pressable {
                                id: row

                                objectName: "nodeRow" + entry.index
                                width: parent.width
                                height: 60
                                focusRadius: Theme.radiusRow
                                text: entry.latencyText === "" ? entry.name : entry.name + ", " + entry.latencyText
                                action: () => screenState.nodeTapped(entry.index)
                                // A choice among the regions: the chosen one is checked.
                                Accessible.role: Accessible.RadioButton
                                Accessible.checkable: true
                                Accessible.checked: entry.selected

                                Rectangle {
                                    anchors.fill: parent
                                    anchors.margins: 1
                                    radius: Theme.radiusRow
                                    color: row.pressed ? Theme.rowPressed : row.hovered ? Theme.rowHover : "transparent"
                                }

                                Image {
                                    id: flag
                                    x: 18
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: 32
                                    height: 32
                                    source: entry.flag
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
                                    objectName: "nodeName" + entry.index
                                    anchors.left: flag.right
                                    anchors.leftMargin: 14
                                    anchors.right: latency.left
                                    anchors.rightMargin: 10
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: entry.name
                                    textFormat: Text.PlainText // the service's text may hold markup
                                    color: Theme.ink
                                    font.pixelSize: Theme.fontField
                                    // All the room between the flag and the latency, on two lines if need be.
                                    wrapMode: Text.Wrap
                                    maximumLineCount: 2
                                    lineHeight: 0.95
                                    elide: Text.ElideRight
                                }

                                Text {
                                    id: latency
                                    objectName: "nodeLatency" + entry.index
                                    textFormat: Text.PlainText
                                    anchors.right: star.left
                                    anchors.rightMargin: 4
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: entry.latencyText
                                    font.pixelSize: Theme.fontCaption
                                    color: entry.latencyBand === "good" ? Theme.latencyGood
                                         : entry.latencyBand === "fair" ? Theme.latencyFair
                                         : entry.latencyBand === "slow" ? Theme.latencySlow : Theme.textHint
                                }

                                Pressable {
                                    id: star
                                    objectName: "nodeStar" + entry.index
                                    anchors.right: mark.left
                                    anchors.rightMargin: 6
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: 40
                                    height: 40
                                    focusRadius: height / 2
                                    text: entry.favourite ? qsTrId("NodeListScreenRemoveFavouriteText") : qsTrId("NodeListScreenAddFavouriteText")
                                    action: () => screenState.favouriteTapped(entry.index)
                                    Accessible.role: Accessible.CheckBox
                                    Accessible.checkable: true
                                    Accessible.checked: entry.favourite

                                    Image {
                                        anchors.centerIn: parent
                                        width: 24
                                        height: 24
                                        source: entry.favourite ? "qrc:/assets/images/star.png" : "qrc:/assets/images/star_outline.png"
                                        sourceSize.width: 96
                                        sourceSize.height: 96
                                        opacity: star.hovered ? 0.7 : 1
                                    }
                                }

                                Image {
                                    id: mark
                                    objectName: "selectedMark" + entry.index
                                    visible: entry.selected
                                    anchors.right: parent.right
                                    anchors.rightMargin: 18
                                    anchors.verticalCenter: parent.verticalCenter
                                    // Its place stays when it is hidden, so the stars form a column.
                                    width: 24
                                    height: 24
                                    source: "qrc:/assets/images/selected_node.png"
                                    sourceSize.width: 48
                                    sourceSize.height: 48
                                }

                                // The divider between rows (a group title stands in for it).
                                Rectangle {
                                    // qmllint disable unqualified
                                    // (the state is an id of this file; Qt 6.4 has no "pragma ComponentBehavior: Bound")
                                    visible: (entry.index > 0 || screenState.fastestShown) && entry.groupTitle === ""
                                    // qmllint enable unqualified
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
}
