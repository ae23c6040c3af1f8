import QtQuick
import QtQuick.Window
import Ostrel

// The root view: one window with the route stack and the dialog layer above it.
Window {
    id: window

    objectName: "ostrelWindow"
    width: 400
    height: 720
    minimumWidth: 360
    minimumHeight: 640
    visible: true
    title: "Ostrel"
    color: "#F5F8FE"

    RouteStackView {
        anchors.fill: parent
    }

    DialogLayer {}

    Component.onCompleted: Navigator.replaceAll("/")
}
