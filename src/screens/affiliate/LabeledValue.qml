import QtQuick
import Ostrel

// A small grey label over its value, as the history cards show them. Long values wrap and are cut with
// an ellipsis after `maximumLineCount` lines; a `number` (an amount, a ratio) stays on one line, drawn
// smaller to fit its column and cut with an ellipsis only when even that is too wide.
//     LabeledValue { label: qsTrId("AffiliatePayoutHistoryScreenBankLabelText"); value: entry.bank }
Column {
    id: pair

    property string label: ""
    property string value: ""
    property color valueColor: Theme.ink
    property int maximumLineCount: 3
    property bool number: false
    property alias valueItem: valueText

    spacing: 2

    Text {
        textFormat: Text.PlainText
        width: pair.width
        text: pair.label
        color: Theme.inkMuted
        font.pixelSize: Theme.fontFootnote
        elide: Text.ElideRight
    }

    Text {
        id: valueText
        textFormat: Text.PlainText
        width: pair.width
        text: pair.value
        color: pair.valueColor
        font.pixelSize: Theme.fontBody
        wrapMode: pair.number ? Text.NoWrap : Text.Wrap
        maximumLineCount: pair.number ? 1 : pair.maximumLineCount
        fontSizeMode: pair.number ? Text.HorizontalFit : Text.FixedSize
        minimumPixelSize: Theme.fontFootnote - 2
        elide: Text.ElideRight
    }
}
