import QtQuick
import Ostrel

// The picker of applications kept out of the tunnel: layout and bindings only. AppListScreenState holds
// the list and the chosen names and closes the screen with them.
Rectangle {
    id: screen

    required property Route route

    color: Theme.pageBackground

    AppListScreenState {
        id: screenState
        route: screen.route
        objectName: "appListScreenState"
    }

    DecorativeBackground {}

    AppBar {
        id: bar
        title: qsTrId("DisallowAppListScreenTitle")
        cancelInsteadOfBack: true
    }

    ProgressSpinner {
        objectName: "appListProgress"
        visible: screenState.loading
        anchors.centerIn: parent
    }

    // The applications on a white card between the title bar and the button.
    BoxWithShadows {
        id: card
        anchors.top: bar.bottom
        anchors.topMargin: 8
        anchors.bottom: footer.top
        x: 20
        width: parent.width - 40
        radius: Theme.radiusPanel
        padding: 0
        visible: !screenState.loading
    }

    ListView {
        id: list
        objectName: "appList"
        anchors.fill: card
        anchors.topMargin: 6
        anchors.bottomMargin: 6
        clip: true
        visible: !screenState.loading
        boundsBehavior: Flickable.StopAtBounds
        model: screenState.rows

        FocusInView {
            flickable: list
        }

        // The rows call the screen's state by its id (Qt 6.4 has no ComponentBehavior: Bound).
        // qmllint disable unqualified
        delegate: PressableRow {
            id: row
            required property int index
            required property string name
            required property string packageName
            required property string icon
            required property bool selected

            objectName: "appRow" + index
            height: Theme.rowHeightTall
            divider: index > 0
            trailingMargin: Theme.rowInset + 2
            text: name
            action: () => screenState.rowTapped(index)
            Accessible.role: Accessible.CheckBox
            Accessible.checkable: true
            Accessible.checked: selected

            leading: Image {
                width: Theme.appIconSize
                height: Theme.appIconSize
                source: row.icon
                sourceSize.width: 2 * width
                sourceSize.height: 2 * height
                fillMode: Image.PreserveAspectFit
            }

            trailing: Image {
                objectName: "appMark" + row.index
                visible: row.selected
                width: Theme.selectedMarkSize
                height: Theme.selectedMarkSize
                source: "qrc:/assets/images/selected_node.png"
                sourceSize.width: 2 * width
                sourceSize.height: 2 * height
            }

            Column {
                width: parent.width
                anchors.verticalCenter: parent.verticalCenter
                spacing: 2

                Text {
                    textFormat: Text.PlainText
                    width: parent.width
                    text: row.name
                    color: Theme.ink
                    font.pixelSize: Theme.fontField
                    elide: Text.ElideRight
                }

                Text {
                    textFormat: Text.PlainText
                    width: parent.width
                    text: row.packageName
                    color: Theme.inkMuted
                    font.pixelSize: Theme.fontFootnote
                    elide: Text.ElideMiddle
                }
            }
        }
        // qmllint enable unqualified
    }

    // Pinned at the bottom; disabled while loading.
    Item {
        id: footer
        anchors.bottom: parent.bottom
        width: parent.width
        height: 92

        GradientButton {
            objectName: "appListConfirmButton"
            anchors.centerIn: parent
            width: parent.width - 40
            height: Theme.confirmButtonHeight
            radius: height / 2
            text: qsTrId("DisallowAppListScreenConfirmButtonText")
            action: screenState.loading ? null : screenState.confirm
        }
    }
}
