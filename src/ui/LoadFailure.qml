import QtQuick

// Said in place of what could not be loaded: "Loading failed" and a Try again link that runs `action`.
// One under the other and centred; `compact` puts both on one line, for the end of a row.
//     LoadFailure { objectName: "plansLoadFailure"; width: parent.width; action: screenState.retryLoading }
Grid {
    id: failure

    property var action: null
    property bool compact: false

    columns: failure.compact ? 2 : 1
    columnSpacing: 4
    rowSpacing: 2
    horizontalItemAlignment: Grid.AlignHCenter
    verticalItemAlignment: Grid.AlignVCenter

    Text {
        objectName: failure.objectName + "Text"
        textFormat: Text.PlainText
        width: failure.compact ? implicitWidth : failure.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: qsTrId("CommonLoadFailedText")
        color: Theme.error
        font.pixelSize: failure.compact ? Theme.fontSmall : Theme.fontBody
    }

    TextLink {
        objectName: failure.objectName + "Retry"
        text: qsTrId("CommonTryAgainButtonTitle")
        fontSize: failure.compact ? Theme.fontSmall : Theme.fontField
        action: failure.action
    }
}
