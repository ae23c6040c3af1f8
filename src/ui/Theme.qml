pragma Singleton
import QtQuick
import Ostrel

// The one look of the client: every colour, corner radius, font size and spacing that a screen or a kit
// piece uses is named here, and QML reads only these names (no colour literal elsewhere). A new screen
// takes the name that says what a thing is (`Theme.textPrimary`, `Theme.pageBackground`), not its value;
// a value needed by a new screen becomes a new name here first.
//
//     Rectangle { color: Theme.pageBackground }
//     Text { color: Theme.textSecondary; font.pixelSize: Theme.fontBody }
//     BoxWithShadows { radius: Theme.radiusCard; padding: Theme.spacingMedium }
//
// The brand gradient is GradientFill (brandStart at the bottom-left to brandEnd at the top-right);
// shadows of cards use shadow.
QtObject {
    // Surfaces
    readonly property color pageBackground: "#F5F8FE"
    readonly property color surface: "white"
    readonly property color adBackground: "#1F2633"

    // Brand: the gradient of buttons and headers, the accent of spinners and focus
    readonly property color brandStart: "#7589EB"
    readonly property color brandEnd: "#60A8F4"
    readonly property color accent: "#2196F3"
    readonly property color accentStrong: "#5B6FD6"
    readonly property color titleAccent: "#6A4FDB"

    // Text
    readonly property color textPrimary: "#212121"
    readonly property color textSecondary: "#5F6368"
    readonly property color textHint: "#9AA0A6"
    readonly property color textDisabled: "#B0B4BA"
    readonly property color textOnBrand: "white"
    readonly property color ink: "#2D3A4F"
    readonly property color inkMuted: "#8A94A6"
    readonly property color inkSplash: "#3C4A6B"
    readonly property color link: "#4A9FF5"
    readonly property color linkStrong: "#3D7FE0"
    readonly property color linkSupport: "#5AA9F5"
    readonly property color error: "#F44336"
    readonly property color warning: "#E59400"
    // The latency of a region by band: quick, usable, slow (unreachable ones use textHint).
    readonly property color latencyGood: "#2E9E5B"
    readonly property color latencyFair: "#D98E04"
    readonly property color latencySlow: "#E04B3F"

    // Lines, rows and states of pressable things
    readonly property color shadow: "#B0D2F9"
    readonly property color fieldBorder: "#DADCE0"
    readonly property color menuBorder: "#E3E7EE"
    readonly property color menuHover: "#EEF2FD"
    readonly property color divider: "#E8EEF8"
    readonly property color separator: "#DDE3EE"
    readonly property color flagBorder: "#E3E8F0"
    readonly property color cardBorder: "#DCE6F8"
    readonly property color rowPressed: "#EEF3FD"
    readonly property color rowHover: "#F6F9FE"
    // A pressed row of a settings list: a light dark tint over the row.
    readonly property color rowTint: Qt.rgba(0, 0, 0, 0.12)
    // The band between two groups of a settings list.
    readonly property color groupBand: "#EEF1F6"
    // The fill of the chosen card among several (the selected plan).
    readonly property color selectedShade: "#E6EEFD"
    readonly property color closePressed: "#F0F0F0"
    readonly property color closeBorder: "#DDDDDD"
    readonly property color closeDisabled: "#555555"
    readonly property color scrim: Qt.rgba(0.08, 0.1, 0.2, 0.36)
    // Round white buttons over the gradient header: at rest, hovered, pressed.
    readonly property color glass: Qt.rgba(1, 1, 1, 0.55)
    readonly property color glassHover: Qt.rgba(1, 1, 1, 0.7)
    readonly property color glassPressed: Qt.rgba(1, 1, 1, 0.85)
    // Flat buttons in the accent blue (the dialogs'): hovered, pressed.
    readonly property color actionHover: Qt.rgba(0.13, 0.59, 0.95, 0.08)
    readonly property color actionPressed: Qt.rgba(0.13, 0.59, 0.95, 0.16)
    // Flat text buttons: hovered, pressed.
    readonly property color linkHover: Qt.rgba(0.38, 0.66, 0.96, 0.08)
    readonly property color linkPressed: Qt.rgba(0.38, 0.66, 0.96, 0.16)
    readonly property color closeText: "black"
    // The title bar over content scrolled away from its top: translucent light blue.
    readonly property color appBarScrolled: Qt.rgba(0.69, 0.82, 0.98, 0.85)
    // The ring drawn around a control that has the keyboard focus.
    readonly property color focusRing: "#2196F3"

    // Corner radii
    readonly property real radiusSmall: 4
    readonly property real radiusField: 6
    readonly property real radiusCard: 8
    readonly property real radiusPanel: 12
    readonly property real radiusBadge: 16
    // Pills and round buttons use half their height.

    // Type. Latin and Cyrillic texts draw in the text face; Chinese, Japanese and Korean ones in the
    // regional face of Noto Sans CJK for the language, since the same character is drawn differently in
    // each region (a Japanese reader must not get the Chinese forms). The application's window makes
    // every text follow `fontFamily` (ApplicationFont), also when the language changes.
    readonly property string textFace: "DejaVu Sans"
    readonly property var regionalFaces: ({
            "zh_CN": "Noto Sans CJK SC",
            "zh_TW": "Noto Sans CJK TC",
            "ja_JP": "Noto Sans CJK JP",
            "ko_KR": "Noto Sans CJK KR"
        })
    readonly property string fontFamily: regionalFaces[I18n.LocaleCode] ?? textFace
    // Lines of a log: a monospaced face, so that their stamps line up.
    readonly property string monospaceFace: "DejaVu Sans Mono"

    // Font sizes (pixels)
    readonly property int fontSmall: 13
    readonly property int fontCaption: 14
    readonly property int fontBody: 15
    readonly property int fontField: 16
    readonly property int fontButton: 18
    readonly property int fontDialogTitle: 20
    readonly property int fontAppBar: 22
    readonly property int fontTitle: 24
    readonly property int fontHeadline: 26

    // Spacings
    readonly property real spacingSmall: 8
    readonly property real spacingMedium: 16
    readonly property real spacingLarge: 24
    readonly property real spacingHuge: 48
}
