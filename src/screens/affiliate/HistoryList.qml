import QtQuick
import Ostrel

// The page of an affiliate history list: the floating app bar (tinted while the list is scrolled, with a
// refresh button), the pull-to-refresh list and its indicator. The screen's state decides everything; a
// screen gives its title and its entry delegate, a HistoryEntry that holds the record's card:
//     HistoryList {
//         id: screen
//         history: screenState
//         title: qsTrId("...")
//         delegate: HistoryEntry {
//             id: entry
//             required property string name            // the list's roles
//             history: screenState
//             emptyText: qsTrId("...")
//             BoxWithShadows { Text { text: entry.name } }
//         }
//     }
// Pull the list down past the indicator, press F5 or Ctrl+R, or the app bar's button, to refresh it.
Rectangle {
    id: list

    required property Route route
    required property AffiliateHistoryState history
    property string title: ""
    property Component delegate: null
    // The pull beyond which a released list refreshes.
    readonly property real pullToRefresh: 72
    readonly property real pulled: Math.max(0, -view.verticalOvershoot)
    // Covered pages take no keyboard shortcuts.
    property bool onTop: true

    color: Theme.pageBackground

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
        bottomMargin: Theme.spacingLarge
        leftMargin: Theme.spacingLarge
        rightMargin: Theme.spacingLarge
        spacing: Theme.spacingLarge
        model: list.history.entries
        delegate: list.delegate
        boundsBehavior: Flickable.DragOverBounds
        clip: true
        onContentYChanged: list.history.scrolled = contentY > -topMargin + 0.5

        FocusInView {
            flickable: view
        }
        onDraggingChanged: {
            if (!dragging && list.pulled >= list.pullToRefresh)
                list.history.refresh();
        }
    }

    // The pull-down indicator: follows the pull, then turns while the refresh runs.
    Rectangle {
        id: indicator
        objectName: "historyRefreshIndicator"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 40
        height: 40
        radius: height / 2
        color: Theme.surface
        border.color: Theme.cardBorder
        visible: list.history.refreshing || list.pulled > 0
        y: list.history.refreshing ? 92 : 40 + Math.min(list.pulled, list.pullToRefresh) * 0.7
        opacity: list.history.refreshing ? 1 : Math.min(1, list.pulled / list.pullToRefresh)

        ProgressSpinner {
            anchors.centerIn: parent
            width: 24
            height: 24
            lineWidth: 2.5
            rotation: list.pulled * 3
        }
    }

    // A refresh that failed says so at the foot of the page (the list keeps what it had), with a way to try
    // again.
    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.spacingLarge
        width: failure.implicitWidth + 2 * Theme.spacingMedium
        height: failure.implicitHeight + Theme.spacingSmall
        radius: height / 2
        color: Theme.surface
        border.color: Theme.cardBorder
        visible: !list.history.refreshing && list.history.lastOutcome === AffiliateHistoryState.Failed

        LoadFailure {
            id: failure
            objectName: "historyRefreshFailure"
            anchors.centerIn: parent
            compact: true
            action: list.history.refresh
        }
    }

    AppBar {
        objectName: "historyAppBar"
        title: list.title
        color: list.history.scrolled ? Theme.appBarScrolled : "transparent"

        RefreshButton {
            objectName: "historyRefreshButton"
            anchors.right: parent.right
            action: list.history.refresh
        }
    }
}
