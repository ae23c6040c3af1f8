import QtQuick
import QtQuick.Templates as T
import Ostrel

// Mirrors the Navigator's route stack: each route is one RoutePage.
T.StackView {
    id: stack

    objectName: "routeStack"

    Component {
        id: routePage
        RoutePage {}
    }

    Connections {
        target: Navigator

        function onRouteShown(route, keep) {
            const properties = { route: route };
            // The first page is there from the first frame; later ones fade in.
            if (stack.depth === 0)
                stack.push(routePage, properties, T.StackView.Immediate);
            else if (keep >= stack.depth)
                stack.push(routePage, properties);
            else if (keep === 0)
                stack.replace(null, routePage, properties);
            else
                stack.replace(stack.get(keep), routePage, properties);
        }

        function onRoutesPopped(depth) {
            stack.pop(stack.get(depth - 1));
        }
    }

    // The page below stays in view while the new one fades in over it. A page that was still fading in
    // when the next one came (the main screen opens the advertisement right after its first frame) is
    // shown whole below it and when it comes back: an interrupted transition leaves its opacity where it
    // stopped.
    pushEnter: FadeInRoute {}
    pushExit: Transition {
        PropertyAction { property: "opacity"; value: 1 }
        PauseAnimation { duration: 220 }
    }
    replaceEnter: FadeInRoute {}
    replaceExit: Transition { PauseAnimation { duration: 220 } }
    popEnter: Transition {
        PropertyAction { property: "opacity"; value: 1 }
    }
    popExit: Transition {
        NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 180; easing.type: Easing.InCubic }
    }
}
