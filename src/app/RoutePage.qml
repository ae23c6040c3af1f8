import QtQuick
import Ostrel

// One page of the route stack: loads the route's screen (or the placeholder of a screen not built yet).
// A focus scope: the field a screen focuses as it is built keeps the focus until the page is shown, and a
// page uncovered again gives the focus back to the control that had it.
FocusScope {
    id: page

    property Route route: null

    objectName: route ? "page:" + route.name : "page"

    Loader {
        id: loader
        anchors.fill: parent
        // Ordinary pages rise a little while they fade in or out; fade-in routes only fade.
        transform: Translate { y: (1 - page.opacity) * (page.route && page.route.fade ? 0 : 24) }
    }

    Component.onCompleted: {
        route.attachPage(page);
        // The screen's page declares `required property Route route` and hands it to its state.
        loader.setSource(route.pageUrl, { route: route });
    }
}
