import QtQuick
import QtQuick.Shapes

// The decorative top of a screen: a band 80 high, and under it a band (height − 80) high with a rounded
// bottom-right corner, each in the brand gradient at alpha 0x88.
Item {
    id: background

    property real borderRadius: 128

    width: parent ? parent.width : 360
    height: 180

    Repeater {
        model: [{ top: 0, h: 80, rounded: false }, { top: 80, h: Math.max(0, background.height - 80), rounded: true }]

        Shape {
            required property var modelData
            y: modelData.top
            width: background.width
            height: modelData.h
            opacity: 0x88 / 0xFF
            antialiasing: true

            RoundedRectPath {
                w: background.width
                h: modelData.h
                bottomRightRadius: modelData.rounded ? background.borderRadius : 0
                fillGradient: BrandGradient { w: background.width; h: modelData.h }
            }
        }
    }
}
