import QtQuick
import Ostrel

// The choice of the interface language: layout and bindings only. A tap switches every text at once.
Rectangle {
    id: screen

    color: "#F5F8FE"

    LanguageScreenState {
        id: screenState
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
                radius: 12
                padding: 0
                height: rows.height

                Column {
                    id: rows
                    width: parent.width

                    Repeater {
                        model: screenState.rows

                        ChoiceRow {
                            id: row
                            required property var modelData
                            required property int index
                            objectName: "languageRow" + index
                            title: modelData.nativeName
                            subtitle: modelData.englishName
                            checked: modelData.selected
                            divider: index > 0
                            shaded: screenState.pressedIndex === index
                            onPressedChanged: pressed ? screenState.rowPressed(index) : screenState.rowReleased()
                            onActivated: screenState.rowTapped(index)

                            // The flag in a small circle.
                            Circle {
                                radius: 17
                                color: "#EEF1F6"

                                Image {
                                    anchors.centerIn: parent
                                    width: 24
                                    height: 18
                                    source: row.modelData.flag
                                    sourceSize: Qt.size(48, 36)
                                    fillMode: Image.PreserveAspectFit
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
