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
        radius: 12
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

        // The rows call the screen's state by its id (Qt 6.4 has no ComponentBehavior: Bound).
        // qmllint disable unqualified
        delegate: Item {
            id: row
            required property int index
            required property string name
            required property string packageName
            required property string icon
            required property bool selected

            objectName: "appRow" + index
            width: list.width
            height: 64
            activeFocusOnTab: true
            Accessible.role: Accessible.CheckBox
            Accessible.name: row.name
            Accessible.checkable: true
            Accessible.checked: row.selected
            Accessible.onPressAction: screenState.rowTapped(index)
            Keys.onSpacePressed: screenState.rowTapped(index)
            Keys.onReturnPressed: screenState.rowTapped(index)

            Rectangle {
                anchors.fill: parent
                color: area.pressed ? Theme.rowTint : area.containsMouse ? Theme.rowHover : "transparent"
                border.width: row.activeFocus ? 2 : 0
                border.color: Theme.focusRing
            }

            Rectangle {
                visible: row.index > 0
                x: 16
                width: parent.width - 32
                height: 1
                color: Theme.divider
            }

            Image {
                id: appIcon
                x: 16
                anchors.verticalCenter: parent.verticalCenter
                width: 40
                height: 40
                source: row.icon
                sourceSize.width: 80
                sourceSize.height: 80
                fillMode: Image.PreserveAspectFit
            }

            Column {
                anchors.left: appIcon.right
                anchors.leftMargin: 12
                anchors.right: mark.left
                anchors.rightMargin: 10
                anchors.verticalCenter: parent.verticalCenter
                spacing: 2

                Text {
                    width: parent.width
                    text: row.name
                    color: Theme.ink
                    font.pixelSize: 16
                    elide: Text.ElideRight
                }

                Text {
                    width: parent.width
                    text: row.packageName
                    color: Theme.inkMuted
                    font.pixelSize: 12
                    elide: Text.ElideMiddle
                }
            }

            Image {
                id: mark
                objectName: "appMark" + row.index
                anchors.right: parent.right
                anchors.rightMargin: 18
                anchors.verticalCenter: parent.verticalCenter
                visible: row.selected
                width: 24
                height: 24
                source: "qrc:/assets/images/selected_node.png"
                sourceSize.width: 48
                sourceSize.height: 48
            }

            MouseArea {
                id: area
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: screenState.rowTapped(row.index)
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
            height: 52
            radius: 26
            text: qsTrId("DisallowAppListScreenConfirmButtonText")
            action: screenState.loading ? null : screenState.confirm
        }
    }
}
