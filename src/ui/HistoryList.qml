import QtQuick
import Ostrel

// The page of an affiliate history list: the floating app bar (tinted while the list is scrolled, with a
// refresh button), the pull-to-refresh list and its indicator. The screen's state decides everything; a
// screen gives only its title, its "empty" text and its record card, which receives the record's texts
// in `entry`:
//     HistoryList {
//         history: screenState; title: qsTrId("..."); emptyText: qsTrId("...")
//         card: Component { BoxWithShadows { property var entry: ({}); Text { text: parent.entry.name ?? "" } } }
//     }
// Pull the list down past the indicator, press F5 or Ctrl+R, or the app bar's button, to refresh it.
Rectangle {
    id: list

    required property AffiliateHistoryState history
    property string title: ""
    property string emptyText: ""
    property Component card: null
    // The pull beyond which a released list refreshes.
    readonly property real pullToRefresh: 72
    readonly property real pulled: Math.max(0, -view.verticalOvershoot)
    // Whether the page is the top one: covered pages take no keyboard shortcuts.
    property bool onTop: true

    color: "#F5F8FE"

    Connections {
        target: list.history
        function onCovered() {
            list.onTop = false;
        }
        function onUncovered() {
            list.onTop = true;
        }
    }

    Shortcut {
        sequences: ["F5", "Ctrl+R"]
        enabled: list.onTop && list.history.shown
        onActivated: list.history.refresh()
    }

    DecorativeBackground {}

    ListView {
        id: view
        objectName: "historyListView"
        anchors.fill: parent
        topMargin: 80
        bottomMargin: 24
        leftMargin: 24
        rightMargin: 24
        spacing: 24
        model: list.history.entries
        boundsBehavior: Flickable.DragOverBounds
        clip: true
        onContentYChanged: list.history.scrolled = contentY > -topMargin + 0.5
        onDraggingChanged: {
            if (!dragging && list.pulled >= list.pullToRefresh)
                list.history.refresh();
        }

        delegate: Loader {
            id: entry

            required property string kind
            required property var card
            required property int index

            objectName: "historyEntry" + index
            width: view.width - view.leftMargin - view.rightMargin
            sourceComponent: {
                switch (kind) {
                case "record": return list.card;
                case "header": return headerEntry;
                case "empty": return emptyEntry;
                }
                return blankEntry;
            }
            onLoaded: {
                if (item.hasOwnProperty("entry"))
                    item.entry = Qt.binding(() => entry.card);
            }
        }
    }

    Component {
        id: blankEntry
        Item { height: 0 }
    }

    Component {
        id: emptyEntry

        BoxWithShadows {
            radius: 8
            padding: 24

            Text {
                objectName: "historyEmptyText"
                width: parent.width
                text: list.emptyText
                color: "#2D3A4F"
                font.pixelSize: 18
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
            }
        }
    }

    Component {
        id: headerEntry

        Column {
            property var entry: ({})
            spacing: 6

            Text {
                objectName: "historyHeaderTotal"
                width: parent.width
                text: parent.entry.total ?? ""
                color: "white"
                font.pixelSize: 18
                font.bold: true
                wrapMode: Text.Wrap
            }

            Text {
                objectName: "historyHeaderTitle"
                width: parent.width
                text: parent.entry.title ?? ""
                color: "white"
                font.pixelSize: 18
                font.bold: true
                wrapMode: Text.Wrap
            }
        }
    }

    // The pull-down indicator: follows the pull, then turns while the refresh runs.
    Rectangle {
        id: indicator
        objectName: "historyRefreshIndicator"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 40
        height: 40
        radius: 20
        color: "white"
        border.color: "#DCE6F8"
        visible: list.history.refreshing || list.pulled > 0
        y: list.history.refreshing ? 92 : 40 + Math.min(list.pulled, list.pullToRefresh) * 0.7
        opacity: list.history.refreshing ? 1 : Math.min(1, list.pulled / list.pullToRefresh)
        Behavior on y { enabled: list.history.refreshing; NumberAnimation { duration: 150 } }

        ProgressSpinner {
            anchors.centerIn: parent
            width: 24
            height: 24
            lineWidth: 2.5
            rotation: list.pulled * 3
        }
    }

    AppBar {
        objectName: "historyAppBar"
        title: list.title
        color: list.history.scrolled ? Qt.rgba(0.69, 0.82, 0.98, 0.8) : "transparent"

        RefreshButton {
            objectName: "historyRefreshButton"
            anchors.right: parent.right
            action: list.history.refresh
        }
    }
}
