import QtQuick

// The application logo on a rounded translucent ground.
Rectangle {
    property real logoSize: Theme.logoSize

    width: Theme.logoBadgeSize
    height: Theme.logoBadgeSize
    radius: Theme.radiusBadge
    color: Qt.rgba(0.88, 0.93, 1, 0.55)

    Image {
        anchors.centerIn: parent
        width: parent.logoSize
        height: parent.logoSize
        source: "qrc:/assets/images/logo.png"
        // Decoded beside the page's creation rather than before it: the splash screen shows it at start.
        asynchronous: true
        sourceSize.width: 2 * width
        sourceSize.height: 2 * height
        fillMode: Image.PreserveAspectFit
        smooth: true
        mipmap: true
    }
}
