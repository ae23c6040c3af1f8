import QtQuick

// The page transition of the route stack: the entering page fades in with the route's own animation.
// Pages of fade-in routes (RouteTransition::Fade) only fade; other pages also rise a little as they fade
// (RoutePage derives the rise from the opacity), so one transition serves both.
Transition {
    NumberAnimation {
        property: "opacity"
        from: 0
        to: 1
        duration: 220
        easing.type: Easing.OutCubic
    }
}
