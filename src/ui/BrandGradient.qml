import QtQuick

// The brand gradient, #7589EB on the left to #60A8F4 on the right (drawn horizontally: on the wide, low
// boxes that use it this matches the bottom-left to top-right diagonal, without a shape renderer).
// `start` is where the visible part of the box begins, for boxes that reach beyond their clip.
Gradient {
    id: gradient

    property real start: 0

    orientation: Gradient.Horizontal
    GradientStop { position: gradient.start; color: Theme.brandStart }
    GradientStop { position: 1; color: Theme.brandEnd }
}
