import QtQuick

// The decorative top of a screen: a band 80 high, and under it a band (height − 80) high with a rounded
// bottom-right corner, each in the brand gradient at alpha 0x88. Plain items only: they are drawn by the
// software renderer and cost little at start-up.
Item {
    id: background

    property real borderRadius: 128

    readonly property real lowerHeight: Math.max(0, height - 80)
    readonly property real corner: Math.min(borderRadius, lowerHeight, width)

    width: parent ? parent.width : 360
    height: 180
    opacity: 0x88 / 0xFF

    Rectangle {
        width: background.width
        height: 80
        gradient: BrandGradient {}
    }

    // Only the bottom-right corner is rounded: the box reaches past the clip on the left and the top.
    Item {
        y: 80
        width: background.width
        height: background.lowerHeight
        clip: true

        Rectangle {
            x: -background.corner
            y: -background.corner
            width: background.width + background.corner
            height: background.lowerHeight + background.corner
            radius: background.corner
            gradient: BrandGradient { start: background.corner / (background.width + background.corner) }
        }
    }
}
