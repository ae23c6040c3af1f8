import QtQuick
import QtQuick.Shapes

// The brand gradient, #7589EB at the bottom-left to #60A8F4 at the top-right of a w × h box.
LinearGradient {
    property real w: 0
    property real h: 0

    x1: 0
    y1: h
    x2: w
    y2: 0
    GradientStop { position: 0; color: "#7589EB" }
    GradientStop { position: 1; color: "#60A8F4" }
}
