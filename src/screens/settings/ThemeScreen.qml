import QtQuick
import Ostrel

// The choice of palette: layout and bindings only. A tap repaints every screen at once.
Rectangle {
    id: screen

    required property Route route

    color: Theme.pageBackground

    ThemeScreenState {
        id: screenState
        route: screen.route
        objectName: "themeScreenState"
    }

    DecorativeBackground {}

    ScrollerWithFooter {
        anchors.fill: parent

        AppBar {
            title: qsTrId("ThemeScreenTitle")
        }

        Item {
            width: parent.width
            height: card.height + 40

            BoxWithShadows {
                id: card
                x: 20
                y: 8
                width: parent.width - 40
                radius: Theme.radiusPanel
                padding: 0
                height: rows.height

                Column {
                    id: rows
                    width: parent.width

                    // The rows call the screen's state by its id (Qt 6.4 has no ComponentBehavior: Bound).
                    // qmllint disable unqualified
                    Repeater {
                        model: screenState.rows

                        Item {
                            id: choice
                            required property int index
                            required property string title
                            required property bool selected

                            width: rows.width
                            height: choiceRow.height

                            ChoiceRow {
                                id: choiceRow
                                objectName: "themeRow" + choice.index
                                title: choice.title
                                checked: choice.selected
                                divider: choice.index > 0
                                action: () => screenState.rowTapped(choice.index)
                            }
                        }
                    }
                    // qmllint enable unqualified
                }
            }
        }
    }
}
