import QtQuick

// One row of a list (settings, choices, applications) on the pressable base, so that every row takes the
// mouse, Space, Return, the keypad's Enter and a screen reader's press alike: a leading slot at the left
// edge, a trailing slot at the right, the row's own content between them, a divider along its top and
// the tint of a held or hovered row. A row without an action is neither tinted nor reached with Tab.
//     PressableRow { text: title; action: state.openDNS; divider: index > 0
//                    leading: Image { ... }; trailing: Image { source: ".../arrow_right.png" }
//                    Text { width: parent.width; text: title } }
// The content's parent spans the room between the slots; `contentLeft` is its left edge in the row.
Pressable {
    id: row

    // The pressed tint; an owner that keeps the held row in its state binds it there.
    property bool shaded: pressed
    property bool divider: false
    property real trailingMargin: Theme.rowInset
    property alias leading: leadingSlot.data
    property alias trailing: trailingSlot.data
    default property alias content: contentSlot.data
    readonly property real contentLeft: contentSlot.x

    width: parent ? parent.width : implicitWidth
    implicitWidth: 320
    implicitHeight: Theme.rowHeight
    focusRadius: 0
    focusMargin: 0

    Rectangle {
        anchors.fill: parent
        color: row.shaded ? Theme.rowTint : row.hovered ? Theme.rowHover : "transparent"
    }

    Rectangle {
        visible: row.divider
        x: Theme.rowInset
        width: parent.width - 2 * Theme.rowInset
        height: 1
        color: Theme.divider
    }

    Row {
        id: leadingSlot
        x: Theme.rowInset
        anchors.verticalCenter: parent.verticalCenter
    }

    Item {
        id: contentSlot
        anchors.left: leadingSlot.right
        anchors.leftMargin: leadingSlot.width > 0 ? Theme.rowGap : 0
        anchors.right: trailingSlot.left
        anchors.rightMargin: Theme.rowGap
        anchors.top: parent.top
        anchors.bottom: parent.bottom
    }

    Row {
        id: trailingSlot
        anchors.right: parent.right
        anchors.rightMargin: row.trailingMargin
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.spacingSmall
    }
}
