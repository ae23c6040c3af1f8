import QtQuick

// The decorative top of a screen: a band 80 high, and under it a band (height − 80) high with a rounded
// bottom-right corner, each in the brand gradient at Theme.decorationOpacity.
Item {
    id: background

    property real borderRadius: Theme.radiusDecoration

    readonly property real lowerHeight: Math.max(0, height - 80)
    readonly property real corner: Math.min(borderRadius, lowerHeight, width)

    width: parent ? parent.width : 360
    height: 180
    opacity: Theme.decorationOpacity

    GradientFill {
        width: background.width
        height: 80
    }

    GradientFill {
        y: 80
        width: background.width
        height: background.lowerHeight
        cornerRadii: [0, 0, background.corner, 0]
    }
}
