import QtQuick
import Ostrel

// The root view: one window with the route stack and the dialog layer above it.
Window {
    id: window

    objectName: "ostrelWindow"
    width: 400
    height: 720
    minimumWidth: 360
    minimumHeight: 640
    // The entry shows it, at its remembered place, or leaves it hidden in the tray at login.
    visible: false
    title: "Ostrel"
    color: Theme.pageBackground

    // Every text draws in the theme's face for the interface language, and follows a change of language.
    ApplicationFont {
        family: Theme.fontFamily
    }

    RouteStackView {
        anchors.fill: parent
    }

    // Quits from every screen, also while the client would otherwise stay in the tray: it ends the event
    // loop directly, as a quit would first close the window, which with a tray only hides it.
    Shortcut {
        sequence: "Ctrl+Q"
        context: Qt.ApplicationShortcut
        onActivated: Qt.exit(0)
    }

    // The dialog layer is built when the first dialog is asked for (it is not needed for the first
    // frame) and then stays. Named by its file, so that the popup's module is loaded only then too.
    Loader {
        id: dialogLayer
        active: false
        source: "../ui/DialogLayer.qml"
        // The loaded item is the DialogLayer popup; the loader only knows it as an item.
        // qmllint disable type
        onLoaded: if (Dialogs.open) item.open()
        // qmllint enable type
    }

    Connections {
        target: Dialogs
        function onCurrentChanged() {
            dialogLayer.active = true;
        }
    }

    Component.onCompleted: Navigator.replaceAll("/")
}
