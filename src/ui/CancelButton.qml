import QtQuick

// Closes a full-screen page (goes back one route); an empty 80-wide box on the first route.
NavigationButton {
    objectName: "cancelButton"
    cancel: true
}
