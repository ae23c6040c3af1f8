import QtQuick
import Ostrel

// The choice of the interface language: layout and bindings only. A tap switches every text at once.
Rectangle {
    id: screen

    required property Route route

    color: Theme.pageBackground

    LanguageScreenState {
        id: screenState
        route: screen.route
        objectName: "languageScreenState"
    }

    DecorativeBackground {}

    ScrollerWithFooter {
        anchors.fill: parent

        AppBar {
            title: qsTrId("LanguageScreenTitle")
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
                            id: language
                            required property int index
                            required property string flag
                            required property string nativeName
                            required property string englishName
                            required property bool selected

                            width: rows.width
                            height: languageRow.height

                            ChoiceRow {
                                id: languageRow
                                objectName: "languageRow" + language.index
                                title: language.nativeName
                                subtitle: language.englishName
                                checked: language.selected
                                divider: language.index > 0
                                shaded: screenState.pressedIndex === language.index
                                onPressedChanged: pressed ? screenState.rowPressed(language.index) : screenState.rowReleased()
                                action: () => screenState.rowTapped(language.index)

                                // The flag in a small circle.
                                Circle {
                                    radius: Theme.flagCircleSize / 2
                                    color: Theme.divider

                                    Image {
                                        anchors.centerIn: parent
                                        width: 24
                                        height: 18
                                        source: language.flag
                                        sourceSize.width: 48
                                        sourceSize.height: 36
                                        fillMode: Image.PreserveAspectFit
                                    }
                                }
                            }
                        }
                    }
                    // qmllint enable unqualified
                }
            }
        }
    }
}
