import QtQuick

// Goes back one route; an empty 80-wide box on the first route.
NavigationButton {
    objectName: "backButton"
    cancel: false
}
