import QtQuick

// A vertical scroller whose content sits at the top and whose footer sits at the bottom of the screen
// while the content is short, and follows the content when it is long. No overscroll; the item with the
// keyboard focus is kept in view.
//     ScrollerWithFooter { anchors.fill: parent; Column { ... }; footer: Text { ... } }
Flickable {
    id: scroller

    default property alias content: contentColumn.data
    property Item footer: null

    contentWidth: width
    contentHeight: Math.max(height, contentColumn.height + footerSlot.height)
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    onFooterChanged: {
        if (footer) {
            footer.parent = footerSlot;
            footer.anchors.horizontalCenter = footerSlot.horizontalCenter;
        }
    }

    FocusInView {
        flickable: scroller
    }

    Column {
        id: contentColumn
        width: scroller.width
    }

    Item {
        id: footerSlot
        width: scroller.width
        height: scroller.footer ? scroller.footer.height : 0
        y: Math.max(contentColumn.height, scroller.height - height)
    }
}
