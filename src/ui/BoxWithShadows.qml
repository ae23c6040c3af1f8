import QtQuick

// A white card with four soft blue shadows, as wide as its parent. The shadows are layered translucent
// boxes: the software renderer has no blur effect.
Item {
    id: box

    property real radius: Theme.radiusCard
    // The space between the card's edges and its content.
    property real padding: 16
    default property alias content: holder.data

    readonly property real blur: 16
    readonly property int layers: 8
    readonly property color shadowColor: Theme.shadow
    readonly property real shadowAlpha: 0x22 / 0xFF

    width: parent ? parent.width : implicitWidth
    implicitHeight: holder.childrenRect.height + 2 * padding

// qmllint disable unqualified
// (the delegates below read ids of this file; Qt 6.4 has no "pragma ComponentBehavior: Bound")
    Repeater {
        model: [Qt.point(4, 4), Qt.point(-4, -4), Qt.point(4, -4), Qt.point(-4, 4)]

        Item {
            id: shadow
            required property point modelData
            x: modelData.x
            y: modelData.y
            width: box.width
            height: box.height

            // Each layer is spread a little further with a small share of the alpha: the layers add up
            // to a ramp from full strength inside the card's edge to nothing a blur radius outside it.
            Repeater {
                model: box.layers

                Rectangle {
                    required property int index
                    readonly property real spread: box.blur * (index / (box.layers - 1) - 0.5)
                    x: -spread
                    y: -spread
                    width: box.width + 2 * spread
                    height: box.height + 2 * spread
                    radius: Math.max(0, box.radius + spread)
                    color: Qt.rgba(box.shadowColor.r, box.shadowColor.g, box.shadowColor.b, box.shadowAlpha / box.layers)
                }
            }
        }
    }
// qmllint enable unqualified

    Rectangle {
        anchors.fill: parent
        radius: box.radius
        color: Theme.surface
    }

    Item {
        id: holder
        anchors.fill: parent
        anchors.margins: box.padding
    }
}
