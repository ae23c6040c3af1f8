import QtQuick
import Ostrel

// Stands in for a screen that is not built yet, so every route of the table can be shown.
Rectangle {
    color: "#F5F8FE"

    PlaceholderState {
        id: state
        objectName: "placeholderState"
    }

    DecorativeBackground {}

    AppBar {
        title: state.routeName
    }

    Text {
        objectName: "placeholderRouteName"
        anchors.centerIn: parent
        text: state.routeName
        font.pixelSize: 18
        color: "#7589EB"
    }
}
