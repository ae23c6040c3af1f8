import QtQuick

// The button of every screen: the brand gradient with a ripple on press.
// `action` is the function a press calls; without one the button is drawn half-transparent and ignores
// presses: that is how a screen shows a disabled button, e.g.
//     GradientButton { text: qsTrId("LoginScreenSignInButtonNormalTitle"); action: screenState.busy ? null : screenState.signIn }
Item {
    id: button

    property var action: null
    property real radius: 0
    property string text: ""
    property int fontSize: 18
    // The space between the edges and the content (the label or the children).
    property real padding: 0
    default property alias content: contentHolder.data

    readonly property bool hasAction: typeof action === "function"
    readonly property bool pressed: mouseArea.pressed && hasAction

    function trigger() {
        if (hasAction)
            action()
    }

    implicitWidth: 220
    implicitHeight: 60
    activeFocusOnTab: hasAction
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: trigger()
    Keys.onSpacePressed: trigger()
    Keys.onReturnPressed: trigger()
    Keys.onEnterPressed: trigger()

    Rectangle {
        anchors.fill: parent
        radius: button.radius
        opacity: button.hasAction ? 1 : 0x88 / 0xFF
        antialiasing: true
        gradient: BrandGradient {}
    }

    Canvas {
        id: ripple

        property real centerX: 0
        property real centerY: 0
        property real spread: 0
        property real strength: 0

        anchors.fill: parent
        visible: strength > 0
        onSpreadChanged: requestPaint()
        onStrengthChanged: requestPaint()
        onPaint: {
            const ctx = getContext("2d");
            ctx.reset();
            if (strength <= 0)
                return;
            // The ripple is clipped to the button's rounded corners.
            ctx.beginPath();
            ctx.roundedRect(0, 0, width, height, button.radius, button.radius);
            ctx.clip();
            ctx.fillStyle = Qt.rgba(1, 1, 1, 0.28 * strength);
            ctx.beginPath();
            ctx.arc(centerX, centerY, spread * Math.hypot(width, height), 0, 2 * Math.PI);
            ctx.fill();
        }

        ParallelAnimation {
            id: rippleIn
            NumberAnimation { target: ripple; property: "spread"; from: 0.05; to: 1; duration: 380; easing.type: Easing.OutCubic }
            NumberAnimation { target: ripple; property: "strength"; to: 1; duration: 60 }
        }
        NumberAnimation { id: rippleOut; target: ripple; property: "strength"; to: 0; duration: 300 }
    }

    Item {
        id: contentHolder
        anchors.fill: parent
        anchors.margins: button.padding

        Text {
            anchors.centerIn: parent
            visible: button.text !== ""
            text: button.text
            color: "white"
            font.pixelSize: button.fontSize
            font.weight: Font.Medium
        }
    }

    // Presses on a button without an action are swallowed, never passed to what lies below.
    MouseArea {
        id: mouseArea
        anchors.fill: parent
        cursorShape: button.hasAction ? Qt.PointingHandCursor : Qt.ArrowCursor
        onPressed: mouse => {
            if (!button.hasAction)
                return;
            rippleOut.stop();
            ripple.centerX = mouse.x;
            ripple.centerY = mouse.y;
            rippleIn.restart();
        }
        onReleased: rippleOut.restart()
        onCanceled: rippleOut.restart()
        onClicked: button.trigger()
    }
}
