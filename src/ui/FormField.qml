import QtQuick

// A one-line input of a form: an icon in front, the hint while empty, a line under it that turns blue
// with the focus, and an edit menu on the right mouse button. A secret field hides its text behind "•"
// and its menu offers only paste and select all (the text cannot be copied or cut out of it). A field
// with `clearsOnEscape` (a search) empties itself on Esc while it holds text, instead of the page going
// back; one with `keepsPageOnEscape` (a form whose typing would be lost) gives up the focus on Esc
// instead, and only a second Esc goes back. Without an icon the input takes the whole line.
//     FormField { objectName: "loginUsernameField"; icon: "qrc:/assets/images/username.png"
//                 hint: qsTrId("LoginScreenUsernameInputHintText"); text: screenState.username
//                 onTextEdited: screenState.username = text }
FocusScope {
    id: field

    property url icon
    property string hint: ""
    property bool secret: false
    property bool clearsOnEscape: false
    property bool keepsPageOnEscape: false
    property alias horizontalAlignment: input.horizontalAlignment
    property int maximumLength: 32767
    property int inputMethodHints: Qt.ImhNone
    property alias text: input.text
    // Shown at the right end of the line (the send-code button).
    property alias trailing: trailingSlot.data
    readonly property alias input: input
    // True while the edit menu is open: the selection stays in view under it.
    property bool editMenuOpen: false

    signal textEdited
    signal accepted

    function takesEscape() {
        return field.keepsPageOnEscape || (field.clearsOnEscape && input.text !== "");
    }

    function selectAllText() {
        input.selectAll();
    }

    function openEditMenu(x, y) {
        if (!menuLoader.item)
            menuLoader.setSource("EditMenu.qml", { field: field, input: input });
        // The loaded object is the EditMenu popup; the loader only knows it as an item.
        // qmllint disable type
        menuLoader.item.popupAt(x, y);
        // qmllint enable type
    }

    implicitWidth: 280
    implicitHeight: 52
    activeFocusOnTab: true

    Image {
        id: iconImage
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        width: String(field.icon) === "" ? 0 : 22
        height: 22
        source: field.icon
        sourceSize.width: 44
        sourceSize.height: 44
        fillMode: Image.PreserveAspectFit
        smooth: true
        opacity: input.activeFocus ? 1 : 0.8
    }

    TextInput {
        id: input
        objectName: field.objectName + "Input"
        anchors.left: iconImage.right
        anchors.leftMargin: iconImage.width > 0 ? 12 : 0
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
        // The theme's face for the interface language, named here as on the toolkit's fields.
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontField
        color: Theme.textPrimary
        selectionColor: Theme.brandStart
        selectedTextColor: Theme.textOnBrand
        echoMode: field.secret ? TextInput.Password : TextInput.Normal
        passwordCharacter: "•"
        passwordMaskDelay: 0
        maximumLength: field.maximumLength
        inputMethodHints: field.inputMethodHints | (field.secret ? Qt.ImhHiddenText | Qt.ImhSensitiveData : 0) | Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
        selectByMouse: true
        persistentSelection: field.editMenuOpen
        onTextEdited: field.textEdited()
        onAccepted: field.accepted()
        // Taking Esc before the page's back shortcut sees it.
        Keys.onShortcutOverride: event => event.accepted = event.key === Qt.Key_Escape && field.takesEscape()
        Keys.onEscapePressed: event => {
            event.accepted = field.takesEscape();
            if (!event.accepted)
                return;
            if (field.keepsPageOnEscape) {
                field.focus = false;
                return;
            }
            input.clear();
            field.textEdited();
        }

        // The hint, while nothing is typed.
        Text {
            textFormat: Text.PlainText
            anchors.fill: parent
            verticalAlignment: Text.AlignVCenter
            visible: input.length === 0 && input.preeditText === ""
            text: field.hint
            color: Theme.textHint
            font: input.font
            elide: Text.ElideRight
        }

        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.RightButton
            cursorShape: Qt.IBeamCursor
            onClicked: mouse => {
                input.forceActiveFocus();
                field.openEditMenu(mouse.x, mouse.y);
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

    // The edit menu, with the toolkit's popup module, is built when it is first asked for.
    Loader {
        id: menuLoader
        anchors.fill: parent
    }
}
