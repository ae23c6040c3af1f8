import QtQuick

// An on/off switch: a rounded track with a white knob, blue when on. A switch that cannot be moved is
// drawn faded and ignores clicks and keys. `toggled(on)` reports the position the user asked for; the
// owner decides and binds `checked` to the result. Screen readers hear one check box named
// `accessibleName`; a switch that is not drawn is not told.
//     ToggleSwitch { checked: state.statsOn; onToggled: on => state.setStatsOn(on) }
Item {
    id: toggle

    property bool checked: false
    property string accessibleName: ""
    // Said after the name: why the switch cannot be moved now, say.
    property string accessibleDescription: ""

    signal toggled(bool on)

    function flip() {
        if (enabled)
            toggled(!checked);
    }

    implicitWidth: 48
    implicitHeight: 28
    opacity: enabled ? 1 : 0.45
    activeFocusOnTab: enabled
    Accessible.role: Accessible.CheckBox
    Accessible.ignored: !visible
    Accessible.name: accessibleName
    Accessible.description: accessibleDescription
    Accessible.checkable: true
    Accessible.checked: checked
    Accessible.onToggleAction: flip()
    Accessible.onPressAction: flip()
    Keys.onSpacePressed: flip()
    Keys.onReturnPressed: flip()

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: toggle.checked ? Theme.brandEnd : Theme.fieldBorder
        border.width: toggle.activeFocus ? 2 : 0
        border.color: Theme.focusRing
        Behavior on color { ColorAnimation { duration: 120 } }
    }

    Rectangle {
        width: toggle.height - 6
        height: width
        radius: width / 2
        y: 3
        x: toggle.checked ? toggle.width - width - 3 : 3
        color: Theme.surface
        Behavior on x { NumberAnimation { duration: 120 } }
    }

    MouseArea {
        anchors.fill: parent
        cursorShape: toggle.enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: toggle.flip()
    }
}
