import QtQuick
import Ostrel

// The advertisement: the picture over the whole window and the count-down close button in the top
// corner on the trailing side. Layout and bindings only; AdScreenState holds the count-down.
Rectangle {
    id: screen

    required property Route route

    color: Theme.adBackground

    AdScreenState {
        id: screenState
        route: screen.route
        objectName: "adScreenState"
    }

    // The system's back action (Escape or the Back key); refused while the count-down runs.
    Shortcut {
        sequences: [StandardKey.Back, "Escape"]
        enabled: screenState.shown
        onActivated: screenState.back()
    }

    ProgressSpinner {
        anchors.centerIn: parent
        visible: picture.status === Image.Loading
        color: "white"
    }

    Image {
        id: picture
        objectName: "adPicture"
        anchors.fill: parent
        source: screenState.imageUrl
        fillMode: Image.PreserveAspectCrop
        asynchronous: true
        cache: false

        MouseArea {
            anchors.fill: parent
            onClicked: screenState.pictureTapped()
        }
    }

    // A flat white button with a black caption, rounded and thinly framed.
    Rectangle {
        id: closeButton
        objectName: "adCloseButton"

        readonly property real safeMargin: 16

        anchors.top: parent.top
        anchors.topMargin: safeMargin
        anchors.right: Qt.application.layoutDirection === Qt.RightToLeft ? undefined : parent.right
        anchors.left: Qt.application.layoutDirection === Qt.RightToLeft ? parent.left : undefined
        anchors.rightMargin: safeMargin
        anchors.leftMargin: safeMargin
        width: Math.max(92, closeText.implicitWidth + 32)
        height: 36
        radius: 16
        color: closeArea.pressed && screenState.closeEnabled ? Theme.closePressed : "white"
        border.color: Theme.closeBorder
        border.width: 1

        Text {
            id: closeText
            objectName: "adCloseText"
            anchors.centerIn: parent
            text: screenState.closeText
            color: screenState.closeEnabled ? "black" : Theme.closeDisabled
            font.pixelSize: 14
            font.weight: Font.Medium
        }

        MouseArea {
            id: closeArea
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: screenState.closeButtonTapped()
        }
    }
}
