import QtQuick

// The button of every screen: the brand gradient with a ripple on press, on the Pressable base (keyboard,
// focus ring, screen readers). `action` is the function a press calls; without one the button is drawn
// half-transparent and ignores presses: that is how a screen shows a disabled button, e.g.
//     GradientButton { text: qsTrId("LoginScreenSignInButtonNormalTitle"); action: screenState.busy ? null : screenState.signIn }
Pressable {
    id: button

    property real radius: 0
    property int fontSize: Theme.fontButton
    // The space between the edges and the content (the label or the children).
    property real padding: 0
    // Drawn above the gradient: a spinner, or an icon with its own label (set `text` for the name).
    property bool showsText: true
    default property alias content: contentHolder.data

    implicitWidth: Theme.buttonWidth
    implicitHeight: Theme.buttonHeight
    focusRadius: radius

    onPressStarted: (x, y) => {
        rippleOut.stop();
        ripple.centerX = x;
        ripple.centerY = y;
        rippleIn.restart();
    }
    onPressEnded: rippleOut.restart()

    GradientFill {
        anchors.fill: parent
        radius: button.radius
        opacity: button.hasAction ? 1 : 0x88 / 0xFF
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
            textFormat: Text.PlainText
            anchors.centerIn: parent
            visible: button.showsText && button.text !== ""
            text: button.text
            color: Theme.textOnBrand
            font.pixelSize: button.fontSize
            font.weight: Font.Medium
        }
    }
}
