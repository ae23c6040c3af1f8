import QtQuick

// Keeps the item with the keyboard focus in view: Tab onto a field or row beyond the shown part of
// `flickable` scrolls it just far enough to show that item (with a small margin), never past its ends.
// An item without size of its own.
//     Flickable { id: page; FocusInView { flickable: page } }
Item {
    id: follower

    required property Flickable flickable
    property real margin: 16

    function isInside(item) {
        for (let parent = item.parent; parent; parent = parent.parent) {
            if (parent === follower.flickable.contentItem)
                return true;
        }
        return false;
    }

    function reveal(item) {
        const view = follower.flickable;
        const shown = item.mapToItem(view.contentItem, 0, 0, item.width, item.height);
        const top = view.originY - view.topMargin;
        const bottom = Math.max(top, view.originY + view.contentHeight + view.bottomMargin - view.height);
        let y = view.contentY;
        if (shown.y + shown.height + follower.margin > y + view.height)
            y = shown.y + shown.height + follower.margin - view.height;
        if (shown.y - follower.margin < y)
            y = shown.y - follower.margin;
        view.contentY = Math.min(bottom, Math.max(top, y));
    }

    Connections {
        target: follower.Window.window

        function onActiveFocusItemChanged() {
            const item = follower.Window.activeFocusItem;
            if (item && follower.flickable.visible && follower.isInside(item))
                follower.reveal(item);
        }
    }
}
