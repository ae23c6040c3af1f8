import QtQuick
import QtQuick.Shapes

// The outline of a w × h box whose corners each have their own radius, for Shape fills: the software
// renderer has no shader effects, so rounded gradients are drawn as paths.
ShapePath {
    id: path

    property real w: 0
    property real h: 0
    property real radius: 0
    property real topLeftRadius: radius
    property real topRightRadius: radius
    property real bottomRightRadius: radius
    property real bottomLeftRadius: radius

    readonly property real maxRadius: Math.max(0, Math.min(w, h) / 2)
    readonly property real tl: Math.min(topLeftRadius, maxRadius)
    readonly property real tr: Math.min(topRightRadius, maxRadius)
    readonly property real br: Math.min(bottomRightRadius, maxRadius)
    readonly property real bl: Math.min(bottomLeftRadius, maxRadius)

    strokeWidth: -1
    strokeColor: "transparent"
    startX: tl
    startY: 0
    PathLine { x: path.w - path.tr; y: 0 }
    PathArc { x: path.w; y: path.tr; radiusX: path.tr; radiusY: path.tr }
    PathLine { x: path.w; y: path.h - path.br }
    PathArc { x: path.w - path.br; y: path.h; radiusX: path.br; radiusY: path.br }
    PathLine { x: path.bl; y: path.h }
    PathArc { x: 0; y: path.h - path.bl; radiusX: path.bl; radiusY: path.bl }
    PathLine { x: 0; y: path.tl }
    PathArc { x: path.tl; y: 0; radiusX: path.tl; radiusY: path.tl }
}
