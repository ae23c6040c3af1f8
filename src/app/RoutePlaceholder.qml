import QtQuick
import Ostrel

// Stands in for a screen that is not built yet, so every route of the table can be shown.
Rectangle {
    property string routeName: ""

    color: "#F5F8FE"

    DecorativeBackground {}

    AppBar {
        title: routeName
    }

    Text {
        objectName: "placeholderRouteName"
        anchors.centerIn: parent
        text: routeName
        font.pixelSize: 18
        font.family: "monospace"
        color: "#7589EB"
    }
}
