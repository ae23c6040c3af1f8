import QtQuick

// A small grey label over its value, as the history cards show them. Long values wrap and are cut with
// an ellipsis after `maximumLineCount` lines.
//     LabeledValue { label: qsTrId("AffiliatePayoutHistoryScreenBankLabelText"); value: entry.bank }
Column {
    id: pair

    property string label: ""
    property string value: ""
    property color valueColor: "#2D3A4F"
    property int maximumLineCount: 3
    property alias valueItem: valueText

    spacing: 2

    Text {
        width: pair.width
        text: pair.label
        color: "#8A94A6"
        font.pixelSize: 12
        elide: Text.ElideRight
    }

    Text {
        id: valueText
        width: pair.width
        text: pair.value
        color: pair.valueColor
        font.pixelSize: 15
        wrapMode: Text.Wrap
        maximumLineCount: pair.maximumLineCount
        elide: Text.ElideRight
    }
}
