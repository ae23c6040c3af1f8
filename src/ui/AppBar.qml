import QtQuick

// The title bar of nearly every screen: 80 high, a back button on the left, the title in the middle,
// an empty right slot. With `cancelInsteadOfBack` the left slot is empty and the right one holds the
// cancel button (pages opened full-screen). `color` fills the bar; by default it is transparent.
Item {
    id: bar

    property string title: ""
    property color color: "transparent"
    property bool cancelInsteadOfBack: false
    // While true the back button (and Esc) does not leave the page: work is under way that must finish.
    property bool backBlocked: false

    width: parent ? parent.width : implicitWidth
    implicitWidth: 360
    height: 80

    Rectangle {
        anchors.fill: parent
        color: bar.color
    }

    Item {
        id: leftSlot
        width: 80
        height: 80
        BackButton {
            visible: !bar.cancelInsteadOfBack
            blocked: bar.backBlocked
        }
    }

    Item {
        id: titleSlot
        anchors.left: leftSlot.right
        anchors.right: rightSlot.left
        height: 80

        // A soft shadow under the white title, made of faint offset copies (no blur effect available).
// qmllint disable unqualified
// (the delegates below read ids of this file; Qt 6.4 has no "pragma ComponentBehavior: Bound")
        Repeater {
            model: [{ dx: 0, dy: 2, a: 0.10 }, { dx: 0, dy: 1, a: 0.22 }, { dx: 1, dy: 1, a: 0.08 }, { dx: -1, dy: 1, a: 0.08 }]
            Text {
                textFormat: Text.PlainText
                required property var modelData
                x: modelData.dx
                y: modelData.dy
                width: titleSlot.width
                height: titleSlot.height
                text: titleText.text
                font: titleText.font
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
                color: Qt.rgba(0, 0, 0, modelData.a)
            }
        }
// qmllint enable unqualified

        Text {
            id: titleText
            objectName: "appBarTitle"
            textFormat: Text.PlainText
            anchors.fill: parent
            text: bar.title
            color: Theme.textOnBrand
            font.pixelSize: Theme.fontAppBar
            font.weight: Font.Medium
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            // The page's title is the first thing a screen reader finds on it.
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }

    Item {
        id: rightSlot
        anchors.right: parent.right
        width: 80
        height: 80
        CancelButton { visible: bar.cancelInsteadOfBack }
    }
}
