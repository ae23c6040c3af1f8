import QtQuick
import Ostrel

// The shared kit on one page, for looking at it (render_screens draws it to kit.png).
Window {
    width: 400
    height: 720
    color: Theme.pageBackground

    DecorativeBackground { borderRadius: 112 }

    ScrollerWithFooter {
        anchors.fill: parent

        AppBar { title: "Kit gallery" }

        Item { width: 1; height: 24 }

        Item {
            width: parent.width
            height: card.height + 48

            BoxWithShadows {
                id: card
                x: 24
                y: 24
                width: parent.width - 48
                radius: 8

                Column {
                    width: parent.width
                    spacing: 16

                    Text { text: "SIGN IN"; font.pixelSize: 24; color: Theme.titleAccent }
                    Text { width: parent.width; wrapMode: Text.Wrap; text: "A white card with four soft shadows and a 16-pixel inset."; font.pixelSize: 15; color: Theme.textSecondary }

                    Row {
                        spacing: 12
                        Circle { radius: 18; color: Theme.brandStart; Text { anchors.centerIn: parent; text: "1"; color: Theme.textOnBrand; font.bold: true } }
                        Circle { radius: 18; color: Theme.brandEnd; Text { anchors.centerIn: parent; text: "2"; color: Theme.textOnBrand; font.bold: true } }
                    }

                    GradientButton {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 220
                        height: 60
                        radius: 30
                        text: "Sign in"
                        action: function() {}
                    }

                    GradientButton {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 220
                        height: 60
                        radius: 30
                        text: "Signing in ..."
                    }
                }
            }
        }

        footer: Text {
            bottomPadding: 16
            text: "Version 1.0.0 build 125"
            font.pixelSize: 13
            color: Theme.textHint
        }
    }
}
