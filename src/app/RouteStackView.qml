import QtQuick
import Ostrel

// Mirrors the Navigator's route stack: each route is one RoutePage, and only the top one is drawn once its
// transition has ended. A covered page also leaves the window (its item has no parent until it is
// uncovered): screen readers and Tab then find only the top route, never the controls of a page below it.
// A page of its own rather than the toolkit's stack view, whose module would be loaded for the first frame
// and add to every start and to the memory of the whole run.
Item {
    id: stack

    objectName: "routeStack"

    // The pages of the routes on the stack, bottom first.
    property var pages: []
    // Pages that left the stack, kept until the transition that covers or uncovers them has ended.
    property var leaving: []
    readonly property int depth: stack.pages.length
    readonly property bool busy: fadeIn.running || fadeOut.running

    Component {
        id: routePage
        RoutePage {
            anchors.fill: parent
        }
    }

    // A new page fades in over the page below, which stays in view until it is covered.
    NumberAnimation {
        id: fadeIn
        property: "opacity"
        from: 0
        to: 1
        duration: 220
        easing.type: Easing.OutCubic
        onFinished: stack.settle()
    }

    // A popped page fades out over the page it uncovers.
    NumberAnimation {
        id: fadeOut
        property: "opacity"
        from: 1
        to: 0
        duration: 180
        easing.type: Easing.InCubic
        onFinished: stack.settle()
    }

    // The state after a transition: pages that left are gone, only the top page is in the window, and whole.
    function settle() {
        for (const page of stack.leaving)
            page.destroy();
        stack.leaving = [];
        const top = stack.pages.length - 1;
        stack.pages.forEach((page, index) => {
            stack.show(page, index === top);
            page.opacity = 1;
        });
    }

    function show(page, shown) {
        page.visible = shown;
        page.parent = shown ? stack : null;
    }

    // A change that comes while a transition runs (the main screen opens the advertisement right after its
    // first frame) ends that transition first.
    function endTransition() {
        fadeIn.stop();
        fadeOut.stop();
        stack.settle();
    }

    Connections {
        target: Navigator

        function onRouteShown(route, keep) {
            stack.endTransition();
            // The first page is there from the first frame; later ones fade in.
            const first = stack.pages.length === 0;
            // Each page above the ones below it, also while one of them comes back into the window.
            const page = routePage.createObject(stack, { route: route, opacity: first ? 1 : 0, z: keep });
            // The keyboard starts on the new page (Tab goes through its controls only).
            page.forceActiveFocus();
            stack.leaving = stack.pages.slice(keep);
            stack.pages = stack.pages.slice(0, keep).concat([page]);
            if (first) {
                stack.settle();
                return;
            }
            fadeIn.target = page;
            fadeIn.start();
        }

        function onRouteRemoved(index) {
            stack.endTransition();
            const page = stack.pages[index];
            stack.pages = stack.pages.slice(0, index).concat(stack.pages.slice(index + 1));
            page.destroy();
        }

        function onRoutesPopped(depth) {
            stack.endTransition();
            const top = stack.pages[stack.pages.length - 1];
            stack.leaving = stack.pages.slice(depth);
            stack.pages = stack.pages.slice(0, depth);
            const uncovered = stack.pages[depth - 1];
            stack.show(uncovered, true);
            uncovered.forceActiveFocus();
            fadeOut.target = top;
            fadeOut.start();
        }
    }
}
