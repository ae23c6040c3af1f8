import QtQuick

// A filled circle of diameter 2 × radius; its content is centred. Content is not clipped to the circle
// (the software renderer cannot clip to a curve): give it a size that fits.
Item {
    id: circle

    property real radius: 20
    property color color: Theme.brandEnd
    default property alias content: holder.data

    width: 2 * radius
    height: 2 * radius

    Rectangle {
        anchors.fill: parent
        radius: circle.radius
        color: circle.color
    }

    Item {
        id: holder
        anchors.centerIn: parent
        width: circle.radius * Math.SQRT2
        height: width
    }
}
