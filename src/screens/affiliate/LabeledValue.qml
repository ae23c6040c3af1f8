import QtQuick
import Ostrel

// A small grey label over its value, as the history cards show them. Long values wrap and are cut with
// an ellipsis after `maximumLineCount` lines.
//     LabeledValue { label: qsTrId("AffiliatePayoutHistoryScreenBankLabelText"); value: entry.bank }
Column {
    id: pair

    property string label: ""
    property string value: ""
    property color valueColor: Theme.ink
    property int maximumLineCount: 3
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
        wrapMode: Text.Wrap
        maximumLineCount: pair.maximumLineCount
        elide: Text.ElideRight
    }
}
