pragma Singleton
import QtQuick
import Ostrel

// The one look of the client: every colour, corner radius, font size and spacing that a screen or a kit
// piece uses is named here, and the sizes of the pieces that recur (buttons, badges, rows); QML reads only
// these names (no colour literal elsewhere). A new screen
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
    // The palette in effect: dark when the user chose it, or chose to follow a desktop that prefers it
    // (Appearance). Every colour below names its light value last; a colour that text is drawn with, or
    // drawn on, keeps WCAG AA contrast in both palettes (tests/ui/tst_theme_contrast.cpp lists the pairs).
    readonly property bool dark: Appearance.dark

    // Surfaces
    readonly property color pageBackground: dark ? "#11151D" : "#F5F8FE"
    readonly property color surface: dark ? "#1B212C" : "white"
    readonly property color adBackground: dark ? "#0B0E14" : "#1F2633"
    // The short notice at the bottom of a page (white text).
    readonly property color noticeBackground: dark ? "#3A4456" : "#2D3A4F"
    // The light panel around the logo and the forms of the sign-in pages.
    readonly property color glassPanel: dark ? Qt.rgba(0.11, 0.13, 0.17, 0.7) : Qt.rgba(1, 1, 1, 0.6)
    // The brand gradient of a page's decorative top, over the page (the title bar's white text is on it).
    readonly property real decorationOpacity: 0.8

    // Brand: the gradient of buttons and headers (white text on both ends), the accent of spinners and focus
    readonly property color brandStart: "#4F69E6"
    readonly property color brandEnd: "#0F73DC"
    readonly property color accent: dark ? "#42A5F5" : "#0A6CBB"
    readonly property color accentStrong: dark ? "#8C9BF0" : "#495FD1"
    readonly property color titleAccent: dark ? "#A48FF0" : "#6A4FDB"
    // The fill of a chosen tab (white text).
    readonly property color chosenFill: dark ? "#1F6FC8" : "#0B72C5"

    // Text
    readonly property color textPrimary: dark ? "#E6E9EF" : "#212121"
    readonly property color textSecondary: dark ? "#AEB4BE" : "#5F6368"
    readonly property color textHint: dark ? "#959DAB" : "#646B71"
    readonly property color textDisabled: dark ? "#5C6470" : "#B0B4BA"
    readonly property color textOnBrand: "white"
    readonly property color ink: dark ? "#E2E7F0" : "#2D3A4F"
    readonly property color inkMuted: dark ? "#9AA3B2" : "#606B7F"
    readonly property color inkSplash: dark ? "#AEB8CF" : "#3C4A6B"
    readonly property color link: dark ? "#5AAEF5" : "#0B69C8"
    readonly property color linkStrong: dark ? "#6FA8F0" : "#2167CE"
    readonly property color linkSupport: dark ? "#62B0F7" : "#0C6AC4"
    readonly property color error: dark ? "#F7756B" : "#D21A0B"
    readonly property color warning: dark ? "#FFB74D" : "#935F00"
    // The latency of a region by band: quick, usable, slow (unreachable ones use textHint).
    readonly property color latencyGood: dark ? "#5CB874" : "#237845"
    readonly property color latencyFair: dark ? "#E0A23A" : "#926003"
    readonly property color latencySlow: dark ? "#F0796F" : "#C92D20"

    // Lines, rows and states of pressable things
    readonly property color shadow: dark ? "#05070B" : "#B0D2F9"
    readonly property color fieldBorder: dark ? "#3A4352" : "#DADCE0"
    readonly property color menuBorder: dark ? "#343C4A" : "#E3E7EE"
    readonly property color menuHover: dark ? "#2A3342" : "#EEF2FD"
    readonly property color divider: dark ? "#2A313D" : "#E8EEF8"
    readonly property color separator: dark ? "#333B48" : "#DDE3EE"
    readonly property color flagBorder: dark ? "#3A4250" : "#E3E8F0"
    readonly property color cardBorder: dark ? "#323B4A" : "#DCE6F8"
    readonly property color rowPressed: dark ? "#2A3344" : "#EEF3FD"
    readonly property color rowHover: dark ? "#232A36" : "#F6F9FE"
    // A pressed row of a settings list: a tint over the row, darker on light, lighter on dark.
    readonly property color rowTint: dark ? Qt.rgba(1, 1, 1, 0.08) : Qt.rgba(0, 0, 0, 0.12)
    // The band between two groups of a settings list.
    readonly property color groupBand: dark ? "#151A23" : "#EEF1F6"
    // The fill of the chosen card among several (the selected plan).
    readonly property color selectedShade: dark ? "#24304A" : "#E6EEFD"
    readonly property color closePressed: dark ? "#2A313D" : "#F0F0F0"
    readonly property color closeBorder: dark ? "#444C5A" : "#DDDDDD"
    readonly property color closeDisabled: dark ? "#969DA7" : "#555555"
    readonly property color scrim: dark ? Qt.rgba(0, 0, 0, 0.6) : Qt.rgba(0.08, 0.1, 0.2, 0.36)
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
    readonly property color closeText: dark ? "#E6E9EF" : "black"
    // The title bar over content scrolled away from its top: the brand blue, nearly opaque (white title).
    readonly property color appBarScrolled: dark ? Qt.rgba(0.09, 0.16, 0.32, 0.94) : Qt.rgba(0.2, 0.38, 0.8, 0.94)
    // The ring drawn around a control that has the keyboard focus.
    readonly property color focusRing: dark ? "#64B5F6" : "#2196F3"

    // Corner radii
    readonly property real radiusSmall: 4
    readonly property real radiusField: 6
    readonly property real radiusCard: 8
    // Rows and cards of a list that stand apart (regions, payment methods).
    readonly property real radiusRow: 10
    readonly property real radiusPanel: 12
    readonly property real radiusBadgeSmall: 14
    readonly property real radiusBadge: 16
    // The affiliate pages' buttons, rounder than a card and less than a pill.
    readonly property real radiusButton: 24
    readonly property real radiusBadgeLarge: 32
    // The affiliate free page's wide button.
    readonly property real radiusButtonWide: 36
    // The rounded lower corner of a page's decorative top, and of the compact one of the sign-in pages.
    readonly property real radiusDecoration: 128
    readonly property real radiusDecorationCompact: 112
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
    readonly property int fontFootnote: 12
    readonly property int fontSmall: 13
    readonly property int fontCaption: 14
    readonly property int fontBody: 15
    readonly property int fontField: 16
    readonly property int fontButton: 18
    readonly property int fontDialogTitle: 20
    readonly property int fontAppBar: 24
    readonly property int fontTitle: 24
    readonly property int fontHeadline: 26
    readonly property int fontDisplay: 32

    // Spacings
    readonly property real spacingSmall: 8
    readonly property real spacingMedium: 16
    readonly property real spacingLarge: 24
    readonly property real spacingHuge: 48

    // Rows of a list (PressableRow): heights with one line and with two, the inset of their content and
    // divider from the row's edges, the gap between the slots and the texts, and the pictures they hold.
    readonly property real rowHeight: 52
    readonly property real rowHeightTall: 64
    readonly property real rowInset: 16
    readonly property real rowGap: 12
    readonly property real rowIconSize: 20
    readonly property real checkMarkSize: 22
    readonly property real selectedMarkSize: 24
    readonly property real appIconSize: 40
    // The flag of a language row, in a circle.
    readonly property real flagCircleSize: 34

    // Buttons: the main button of a form, the confirm button of a settings page, the round icon buttons,
    // the small ones inside a field or a bar (send code, region).
    readonly property real buttonWidth: 220
    readonly property real buttonHeight: 60
    readonly property real confirmButtonHeight: 52
    readonly property real roundButtonSize: 44
    readonly property real smallButtonHeight: 34

    // The logo on its badge: on the sign-in pages, small in a page's header, large on the splash.
    readonly property real logoBadgeSize: 84
    readonly property real logoBadgeSizeSmall: 64
    readonly property real logoBadgeSizeLarge: 105
    readonly property real logoSize: 65
    readonly property real logoSizeSmall: 50
}
