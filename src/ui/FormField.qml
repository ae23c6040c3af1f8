import QtQuick
import QtQuick.Templates as T

// A one-line input of a form: an icon in front, the hint while empty, a line under it that turns blue
// with the focus, and an edit menu on the right mouse button. A secret field hides its text behind "•"
// and its menu offers only paste and select all (the text cannot be copied or cut out of it). A field
// with `clearsOnEscape` (a search) empties itself on Esc while it holds text, instead of the page going
// back.
//     FormField { objectName: "loginUsernameField"; icon: "qrc:/assets/images/username.png"
//                 hint: qsTrId("LoginScreenUsernameInputHintText"); text: screenState.username
//                 onTextEdited: screenState.username = text }
FocusScope {
    id: field

    property url icon
    property string hint: ""
    property bool secret: false
    property bool clearsOnEscape: false
    property int maximumLength: 32767
    property int inputMethodHints: Qt.ImhNone
    property alias text: input.text
    // Shown at the right end of the line (the send-code button).
    property alias trailing: trailingSlot.data
    readonly property alias input: input
    readonly property alias editMenu: menu

    signal textEdited
    signal accepted

    function selectAllText() {
        input.selectAll();
    }

    implicitWidth: 280
    implicitHeight: 52
    activeFocusOnTab: true

    Image {
        id: iconImage
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        width: 22
        height: 22
        source: field.icon
        sourceSize.width: 44
        sourceSize.height: 44
        fillMode: Image.PreserveAspectFit
        smooth: true
        opacity: input.activeFocus ? 1 : 0.8
    }

    T.TextField {
        id: input
        objectName: field.objectName + "Input"
        anchors.left: iconImage.right
        anchors.leftMargin: 12
        anchors.right: trailingSlot.left
        anchors.rightMargin: trailingSlot.width > 0 ? 8 : 0
        anchors.verticalCenter: parent.verticalCenter
        height: parent.height
        focus: true
        // Screen readers name the field by its hint, which disappears from view once something is typed.
        // The toolkit withholds the name of a password field from screen readers: the description says it.
        Accessible.name: field.hint
        Accessible.description: field.hint
        verticalAlignment: TextInput.AlignVCenter
        // The toolkit's fields take their face from its theme, which is set up when the first field is
        // built, not from the application: the theme's face is named here.
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontField
        color: Theme.textPrimary
        selectionColor: Theme.brandStart
        selectedTextColor: Theme.textOnBrand
        placeholderText: field.hint
        placeholderTextColor: Theme.textHint
        echoMode: field.secret ? TextInput.Password : TextInput.Normal
        passwordCharacter: "•"
        passwordMaskDelay: 0
        maximumLength: field.maximumLength
        inputMethodHints: field.inputMethodHints | (field.secret ? Qt.ImhHiddenText | Qt.ImhSensitiveData : 0) | Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
        selectByMouse: true
        persistentSelection: menu.visible
        onTextEdited: field.textEdited()
        onAccepted: field.accepted()
        // Taking Esc before the page's back shortcut sees it.
        Keys.onShortcutOverride: event => event.accepted = field.clearsOnEscape && event.key === Qt.Key_Escape && input.text !== ""
        Keys.onEscapePressed: event => {
            event.accepted = field.clearsOnEscape && input.text !== "";
            if (event.accepted) {
                input.clear();
                field.textEdited();
            }
        }

        // The placeholder: the templates leave drawing it to the style.
        Text {
            anchors.fill: parent
            verticalAlignment: Text.AlignVCenter
            visible: input.length === 0 && input.preeditText === ""
            text: input.placeholderText
            color: input.placeholderTextColor
            font: input.font
            elide: Text.ElideRight
        }

        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.RightButton
            cursorShape: Qt.IBeamCursor
            onClicked: mouse => {
                input.forceActiveFocus();
                menu.popupAt(mouse.x, mouse.y);
            }
        }
    }

    Row {
        id: trailingSlot
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: 0
    }

    // The line under the input: thin and grey, thicker and blue while the field has the focus.
    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: input.activeFocus ? 2 : 1
        color: input.activeFocus ? Theme.brandStart : Theme.fieldBorder
        Behavior on color { ColorAnimation { duration: 120 } }
    }

    T.Popup {
        id: menu
        objectName: field.objectName + "EditMenu"

        // The actions this field's menu offers, in order.
        readonly property var actions: field.secret ? ["paste", "selectAll"] : ["copy", "cut", "paste", "selectAll"]

        function popupAt(px, py) {
            const p = input.mapToItem(field, px, py);
            x = p.x;
            y = p.y;
            open();
        }

        function enabledFor(action) {
            switch (action) {
            case "copy": return input.selectedText !== "";
            case "cut": return input.selectedText !== "" && !input.readOnly;
            case "paste": return input.canPaste;
            case "selectAll": return input.length > 0;
            }
            return false;
        }

        function run(action) {
            switch (action) {
            case "copy": input.copy(); break;
            case "cut": input.cut(); break;
            case "paste": input.paste(); break;
            case "selectAll": input.selectAll(); break;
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

                    objectName: field.objectName + "Menu:" + modelData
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
}
