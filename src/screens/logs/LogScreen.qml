import QtQuick
import Ostrel

// The log screen: layout and bindings only. LogScreenState reads and follows the log, filters and selects
// its lines, copies them and exports the diagnostics. The list keeps the newest line in view while it shows
// the end; the keyboard moves and extends the selection as in any list (arrows, Page Up/Down, Home/End,
// with Shift), Ctrl+A selects every line shown and Ctrl+C copies them.
Rectangle {
    id: screen

    required property Route route

    color: Theme.pageBackground

    LogScreenState {
        id: screenState
        route: screen.route
        objectName: "logScreenState"
        onLinesAppended: if (lines.showsEnd) lines.positionViewAtEnd()
        onSelectionChanged: if (screenState.currentRow >= 0) lines.positionViewAtIndex(screenState.currentRow, ListView.Contain)
    }

    DecorativeBackground {}

    AppBar {
        id: bar
        title: qsTrId("LogScreenAppBarTitle")
    }

    Column {
        id: tools
        anchors.top: bar.bottom
        x: 20
        width: parent.width - 40
        spacing: 10

        // The two logs, as tabs.
        Row {
            spacing: 8

            // qmllint disable unqualified
            Repeater {
                model: [
                    { log: LogScreenState.Client, name: "Client", title: qsTrId("LogScreenClientTabTitle") },
                    { log: LogScreenState.Service, name: "Service", title: qsTrId("LogScreenServiceTabTitle") }
                ]

                Pressable {
                    id: tab
                    required property var modelData
                    readonly property bool chosen: screenState.log === modelData.log

                    objectName: "logTab" + modelData.name
                    width: tabLabel.implicitWidth + 32
                    height: 36
                    focusRadius: height / 2
                    text: modelData.title
                    action: () => screenState.showLog(tab.modelData.log)
                    Accessible.role: Accessible.PageTab
                    Accessible.checkable: true
                    Accessible.checked: chosen

                    Rectangle {
                        anchors.fill: parent
                        radius: height / 2
                        color: tab.chosen ? Theme.chosenFill : tab.pressed ? Theme.rowPressed : Theme.surface
                        border.color: tab.chosen ? Theme.chosenFill : Theme.cardBorder
                    }

                    Text {
                        id: tabLabel
                        textFormat: Text.PlainText
                        anchors.centerIn: parent
                        text: tab.modelData.title
                        color: tab.chosen ? Theme.textOnBrand : Theme.ink
                        font.pixelSize: Theme.fontCaption
                        font.bold: tab.chosen
                    }
                }
            }
            // qmllint enable unqualified
        }

        FormField {
            id: filter
            objectName: "logFilterField"
            width: parent.width
            icon: "qrc:/assets/images/search.png"
            hint: qsTrId("LogScreenFilterHintText")
            text: screenState.filterText
            onTextEdited: screenState.filterText = text
            // Esc empties the field first; on an empty field it goes back, as everywhere.
            clearsOnEscape: true
        }
    }

    // The card of the lines, between the tools and the buttons.
    Item {
        id: card
        anchors.top: tools.bottom
        anchors.topMargin: 14
        anchors.bottom: actions.top
        anchors.bottomMargin: 14
        x: 20
        width: parent.width - 40

        BoxWithShadows {
            anchors.fill: parent
            radius: Theme.radiusPanel
            padding: 0
        }

        ListView {
            id: lines

            // Whether the newest line is in view, so that new lines keep it there.
            property bool showsEnd: true

            objectName: "logLines"
            width: card.width
            height: card.height
            clip: true
            model: screenState.lines
            boundsBehavior: Flickable.StopAtBounds
            activeFocusOnTab: true
            Accessible.role: Accessible.List
            Accessible.name: qsTrId("LogScreenLinesAccessibleName")
            onMovementEnded: lines.showsEnd = lines.atYEnd
            onCountChanged: if (lines.count > 0 && lines.showsEnd) lines.positionViewAtEnd()
            Component.onCompleted: lines.positionViewAtEnd()

            Keys.onPressed: event => {
                const extend = (event.modifiers & Qt.ShiftModifier) !== 0;
                const page = Math.max(1, Math.floor(lines.height / 22));
                const moves = { [Qt.Key_Up]: -1, [Qt.Key_Down]: 1, [Qt.Key_PageUp]: -page, [Qt.Key_PageDown]: page, [Qt.Key_Home]: -lines.count, [Qt.Key_End]: lines.count };
                if (event.key in moves) {
                    screenState.moveCurrent(moves[event.key], extend);
                    lines.showsEnd = screenState.currentRow === lines.count - 1;
                } else if (event.matches(StandardKey.SelectAll)) {
                    screenState.selectAll();
                } else if (event.matches(StandardKey.Copy)) {
                    screenState.copySelection();
                } else {
                    return;
                }
                event.accepted = true;
            }

            // The ring while the list has the keyboard focus.
            Rectangle {
                z: 100
                anchors.fill: parent
                radius: Theme.radiusPanel
                color: "transparent"
                border.width: 2
                border.color: Theme.focusRing
                visible: lines.activeFocus
            }

            delegate: Rectangle {
                id: line
                required property int index
                required property string text
                required property string time
                required property string level
                required property string message
                required property bool selected

                width: ListView.view.width
                height: content.height + 4
                color: line.selected ? Theme.selectedShade : "transparent"
                Accessible.role: Accessible.ListItem
                Accessible.name: line.text
                Accessible.selectable: true
                Accessible.selected: line.selected

                Row {
                    id: content
                    x: 10
                    y: 2
                    width: parent.width - 20
                    spacing: 8

                    Text {
                        id: stamp
                        textFormat: Text.PlainText
                        text: line.time
                        color: Theme.inkMuted
                        font.family: Theme.monospaceFace
                        font.pixelSize: Theme.fontSmall
                    }

                    Text {
                        width: content.width - stamp.width - content.spacing
                        text: line.message
                        textFormat: Text.PlainText // the log holds outside text
                        color: line.level === "warning" ? Theme.warning : line.level === "critical" || line.level === "fatal" ? Theme.error : Theme.ink
                        font.family: Theme.monospaceFace
                        font.pixelSize: Theme.fontSmall
                        wrapMode: Text.Wrap
                    }
                }

                MouseArea {
                    anchors.fill: parent
                    onClicked: mouse => {
                        // qmllint disable unqualified
                        screenState.rowClicked(line.index, (mouse.modifiers & Qt.ShiftModifier) !== 0);
                        lines.forceActiveFocus();
                        // qmllint enable unqualified
                    }
                }
            }
        }

        Text {
            objectName: "logEmptyText"
            textFormat: Text.PlainText
            anchors.centerIn: parent
            width: parent.width - 40
            visible: screenState.emptyText !== ""
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: screenState.emptyText
            color: Theme.inkMuted
            font.pixelSize: Theme.fontBody
        }
    }

    Row {
        id: actions
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 12

        GradientButton {
            objectName: "logCopyButton"
            width: Math.min(140, (screen.width - 52) / 3)
            height: 44
            radius: Theme.radiusCard
            fontSize: Theme.fontField
            text: qsTrId("LogScreenCopyButtonTitle")
            action: screenState.hasSelection ? screenState.copySelection : null
        }

        GradientButton {
            objectName: "logExportButton"
            width: Math.min(240, (screen.width - 52) * 2 / 3)
            height: 44
            radius: Theme.radiusCard
            fontSize: Theme.fontField
            text: qsTrId("LogScreenExportButtonTitle")
            action: screenState.exporting ? null : screenState.exportDiagnostics
        }
    }

    // The short notice after the selection went to the clipboard.
    Rectangle {
        objectName: "logCopiedNotice"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: actions.top
        anchors.bottomMargin: 24
        width: Math.min(parent.width - 40, noticeText.implicitWidth + 32)
        height: 40
        radius: height / 2
        color: Theme.ink
        opacity: screenState.copiedNoticeShown ? 1 : 0
        visible: opacity > 0
        Accessible.role: Accessible.AlertMessage
        Accessible.name: noticeText.text
        Behavior on opacity { NumberAnimation { duration: 150 } }

        Text {
            id: noticeText
            textFormat: Text.PlainText
            anchors.centerIn: parent
            width: Math.min(implicitWidth, parent.width - 32)
            text: qsTrId("LogScreenCopiedText")
            color: Theme.textOnBrand
            font.pixelSize: Theme.fontCaption
            elide: Text.ElideRight
        }
    }
}
