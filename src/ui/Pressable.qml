import QtQuick

// The base of every pressable control (buttons, rows, links, round icon buttons): one place for the
// mouse, the keyboard and screen readers. A control built on it
// - calls `action` (a function) on a click, on Space, Enter or Return while it has the focus, and on a
//   screen reader's press action; without an action it is disabled: no focus, no reaction;
// - is reached with Tab (and Shift+Tab) in the order of the items, and shows a ring while it has the
//   keyboard focus;
// - tells screen readers its `Accessible.name` (default: `text`) and role (default: a button), and only
//   while it is drawn.
//
//     Pressable {
//         objectName: "settingsButton"
//         text: qsTrId("SettingsScreenAppBarTitle")     // the accessible name, even when not drawn
//         action: screenState.openSettings
//         Rectangle { anchors.fill: parent; color: parent.pressed ? Theme.rowPressed : Theme.surface }
//     }
//
// Drawn content goes inside as children; `pressed` and `hovered` tell how to draw it.
Item {
    id: control

    property var action: null
    // What the control says: the accessible name, and the label of controls that draw one.
    property string text: ""
    // The corner radius of the focus ring: the control's own shape.
    property real focusRadius: Theme.radiusCard
    // How far outside the control the focus ring is drawn (0: inside its edge, for rows of a list that
    // clips its rows).
    property real focusMargin: 3

    readonly property bool hasAction: typeof action === "function"
    readonly property bool pressed: mouseArea.pressed && hasAction
    readonly property bool hovered: mouseArea.containsMouse
    // Where the last press began, in the control's coordinates (for ripples).
    signal pressStarted(real x, real y)
    signal pressEnded

    function trigger() {
        // qmllint disable type
        if (hasAction)
            action(); // a function or null, checked above
        // qmllint enable type
    }

    activeFocusOnTab: hasAction
    Accessible.role: Accessible.Button
    Accessible.ignored: !visible
    Accessible.name: text
    Accessible.focusable: hasAction
    Accessible.onPressAction: trigger()
    Keys.onSpacePressed: event => { event.accepted = hasAction; trigger(); }
    Keys.onReturnPressed: event => { event.accepted = hasAction; trigger(); }
    Keys.onEnterPressed: event => { event.accepted = hasAction; trigger(); }

    // Presses on a control without an action are swallowed, never passed to what lies below.
    MouseArea {
        id: mouseArea
        anchors.fill: parent
        hoverEnabled: control.hasAction
        cursorShape: control.hasAction ? Qt.PointingHandCursor : Qt.ArrowCursor
        onPressed: mouse => { if (control.hasAction) control.pressStarted(mouse.x, mouse.y); }
        onReleased: control.pressEnded()
        onCanceled: control.pressEnded()
        onClicked: control.trigger()
    }

    // The keyboard focus ring, by default drawn just outside the control so that it never covers its
    // content.
    Rectangle {
        z: 100
        anchors.fill: parent
        anchors.margins: -control.focusMargin
        radius: control.focusRadius + control.focusMargin
        color: "transparent"
        border.width: 2
        border.color: Theme.focusRing
        visible: control.activeFocus
    }
}
