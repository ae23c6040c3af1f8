import QtQuick
import Ostrel

// One entry of an affiliate history list (the delegate of HistoryList): by its `kind` nothing ("blank",
// before the first answer), the card with `emptyText` ("empty"), the list's total and title on the
// background ("header"), or its children, the record's card ("record").
Item {
    id: entry

    required property int index
    required property string kind
    property AffiliateHistoryState history: null
    property string emptyText: ""
    default property alias card: cardSlot.data

    readonly property Item shown: kind === "record" ? cardSlot : kind === "header" ? header : kind === "empty" ? emptyCard : null

    objectName: "historyEntry" + index
    width: ListView.view ? ListView.view.width - ListView.view.leftMargin - ListView.view.rightMargin : 0
    height: shown ? shown.height : 0

    Column {
        id: header
        visible: entry.kind === "header"
        width: entry.width
        spacing: 6

        Text {
            objectName: "historyHeaderTotal"
            textFormat: Text.PlainText
            width: parent.width
            text: entry.history ? entry.history.headerTotal : ""
            color: Theme.textOnBrand
            font.pixelSize: Theme.fontButton
            font.bold: true
            wrapMode: Text.Wrap
        }

        Text {
            objectName: "historyHeaderTitle"
            textFormat: Text.PlainText
            width: parent.width
            text: entry.history ? entry.history.headerTitle : ""
            color: Theme.textOnBrand
            font.pixelSize: Theme.fontButton
            font.bold: true
            wrapMode: Text.Wrap
        }
    }

    BoxWithShadows {
        id: emptyCard
        visible: entry.kind === "empty"
        width: entry.width
        radius: Theme.radiusCard
        padding: Theme.spacingLarge

        Text {
            objectName: "historyEmptyText"
            textFormat: Text.PlainText
            width: parent.width
            text: entry.emptyText
            color: Theme.ink
            font.pixelSize: Theme.fontButton
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
    }

    Item {
        id: cardSlot
        visible: entry.kind === "record"
        width: entry.width
        height: childrenRect.height
    }
}
