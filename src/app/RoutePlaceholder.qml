import QtQuick
import Ostrel

// Stands in for a screen that is not built yet, so every route of the table can be shown.
Rectangle {
    id: page

    required property Route route
    color: Theme.pageBackground

    PlaceholderState {
        id: screenState
        route: page.route
        objectName: "placeholderState"
    }

    DecorativeBackground {}

    AppBar {
        title: screenState.routeName
    }

    Text {
        objectName: "placeholderRouteName"
        textFormat: Text.PlainText
        anchors.centerIn: parent
        text: screenState.routeName
        font.pixelSize: Theme.fontButton
        color: Theme.brandStart
    }
}
