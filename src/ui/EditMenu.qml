import QtQuick
import QtQuick.Templates as T
import Ostrel

// The edit menu of a FormField on the right mouse button: copy, cut, paste and select all, in the
// toolkit's own words; a secret field offers only paste and select all (its text cannot be copied or cut
// out of it).
T.Popup {
    id: menu

    required property FormField field
    required property TextInput input

    objectName: menu.field.objectName + "EditMenu"

    onVisibleChanged: menu.field.editMenuOpen = visible

    // The actions this field's menu offers, in order.
    readonly property var actions: menu.field.secret ? ["paste", "selectAll"] : ["copy", "cut", "paste", "selectAll"]

    function popupAt(px, py) {
        const p = menu.input.mapToItem(menu.field, px, py);
        x = p.x;
        y = p.y;
        open();
    }

    function enabledFor(action) {
        switch (action) {
        case "copy": return menu.input.selectedText !== "";
        case "cut": return menu.input.selectedText !== "" && !menu.input.readOnly;
        case "paste": return menu.input.canPaste;
        case "selectAll": return menu.input.length > 0;
        }
        return false;
    }

    function run(action) {
        switch (action) {
        case "copy": menu.input.copy(); break;
        case "cut": menu.input.cut(); break;
        case "paste": menu.input.paste(); break;
        case "selectAll": menu.input.selectAll(); break;
        }
        close();
    }

    // The toolkit's own words for these actions, in the language in use.
    function titleOf(action) {
        switch (action) {
        case "copy": return qsTranslate("QLineEdit", "&Copy").replace("&", "");
        case "cut": return qsTranslate("QLineEdit", "Cu&t").replace("&", "");
        case "paste": return qsTranslate("QLineEdit", "&Paste").replace("&", "");
        case "selectAll": return qsTranslate("QLineEdit", "Select All");
        }
        return "";
    }

    padding: 4
    implicitWidth: Math.max(160, implicitContentWidth + 2 * padding)
    implicitHeight: implicitContentHeight + 2 * padding
    closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutside

    background: Rectangle {
        radius: Theme.radiusField
        color: Theme.surface
        border.color: Theme.menuBorder
        Rectangle {
            z: -1
            anchors.fill: parent
            anchors.margins: -2
            anchors.topMargin: 0
            radius: Theme.radiusCard
            color: Qt.rgba(0, 0, 0, 0.06)
        }
    }

    // The ids below belong to the delegates, made when the menu opens.
    // qmllint disable deferred-property-id
    contentItem: Column {
        // qmllint enable deferred-property-id
        // qmllint disable unqualified
        // (the delegates below read ids of this file; Qt 6.4 has no "pragma ComponentBehavior: Bound")
        Repeater {
            model: menu.actions

            Pressable {
                id: entry
                required property string modelData
                readonly property bool available: menu.enabledFor(modelData)

                objectName: menu.field.objectName + "Menu:" + modelData
                width: Math.max(152, entryText.implicitWidth + 32)
                height: 34
                focusRadius: Theme.radiusSmall
                text: entryText.text
                action: available ? () => menu.run(entry.modelData) : null
                Accessible.role: Accessible.MenuItem

                Rectangle {
                    anchors.fill: parent
                    radius: Theme.radiusSmall
                    color: entry.hovered && entry.available ? Theme.menuHover : "transparent"
                }

                Text {
                    id: entryText
                    textFormat: Text.PlainText
                    anchors.left: parent.left
                    anchors.leftMargin: 16
                    anchors.verticalCenter: parent.verticalCenter
                    text: menu.titleOf(entry.modelData)
                    font.pixelSize: Theme.fontCaption
                    color: entry.available ? Theme.textPrimary : Theme.textDisabled
                }
            }
        }
        // qmllint enable unqualified
    }
}
