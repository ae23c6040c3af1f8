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
        // qmllint disable unqualified
        sequences: [StandardKey.Back, "Escape"] // the StandardKey enum is not described to qmllint 6.4
        // qmllint enable unqualified
        enabled: screenState.shown
        onActivated: screenState.back()
    }

    ProgressSpinner {
        anchors.centerIn: parent
        visible: picture.status === Image.Loading
        color: Theme.textOnBrand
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
    Pressable {
        id: closeButton
        objectName: "adCloseButton"

        readonly property real safeMargin: 16

        anchors.top: parent.top
        anchors.topMargin: safeMargin
        // qmllint disable type
        anchors.right: Qt.application.layoutDirection === Qt.RightToLeft ? undefined : parent.right
        anchors.left: Qt.application.layoutDirection === Qt.RightToLeft ? parent.left : undefined
        // qmllint enable type
        anchors.rightMargin: safeMargin
        anchors.leftMargin: safeMargin
        width: Math.max(92, closeText.implicitWidth + 32)
        height: 36
        focusRadius: Theme.radiusBadge
        text: screenState.closeText
        action: screenState.closeButtonTapped

        Rectangle {
            anchors.fill: parent
            radius: Theme.radiusBadge
            color: closeButton.pressed && screenState.closeEnabled ? Theme.closePressed : Theme.surface
            border.color: Theme.closeBorder
            border.width: 1
        }

        Text {
            id: closeText
            objectName: "adCloseText"
            textFormat: Text.PlainText
            anchors.centerIn: parent
            text: screenState.closeText
            color: screenState.closeEnabled ? Theme.closeText : Theme.closeDisabled
            font.pixelSize: Theme.fontCaption
            font.weight: Font.Medium
        }
    }
}
