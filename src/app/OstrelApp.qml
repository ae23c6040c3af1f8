import QtQuick
import QtQuick.Window

Window {
    width: 400
    height: 720
    minimumWidth: 360
    minimumHeight: 640
    visible: true
    title: "Ostrel"
}
