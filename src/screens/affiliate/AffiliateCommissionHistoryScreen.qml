import QtQuick
import Ostrel

// The commissions earned: the shared history list, a header with their total and one card per
// commission.
HistoryList {
    id: screen

    history: screenState
    title: qsTrId("AffiliateCommissionHistoryScreenAppBarTitle")

    AffiliateCommissionHistoryScreenState {
        id: screenState
        route: screen.route
        objectName: "affiliateCommissionHistoryScreenState"
    }

    delegate: HistoryEntry {
        id: entry

        required property string name
        required property string date
        required property string source
        required property string ratio
        required property string amount
        required property string statusText
        required property string statusColor

        // qmllint disable unqualified
        // The delegate reads the header texts from the screen's state, an id of this file.
        history: screenState
        // qmllint enable unqualified
        emptyText: qsTrId("AffiliateCommissionHistoryScreenNoCommissionText")

        BoxWithShadows {
            id: commissionCard
            width: parent.width
            objectName: "commissionCard"
            radius: Theme.radiusCard
            padding: Theme.spacingMedium

            Column {
                width: parent.width
                spacing: 12

                Row {
                    width: parent.width
                    spacing: 10

                    Image {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 20
                        height: 20
                        source: "qrc:/assets/images/account.png"
                        sourceSize.width: 40
                        sourceSize.height: 40
                        fillMode: Image.PreserveAspectFit
                    }

                    Text {
                        objectName: "commissionName"
                        textFormat: Text.PlainText
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - 30
                        text: entry.name
                        color: Theme.ink
                        font.pixelSize: Theme.fontButton
                        font.weight: Font.Medium
                        elide: Text.ElideRight
                    }
                }

                Row {
                    width: parent.width
                    readonly property real unit: width / 5

                    LabeledValue {
                        width: 2 * parent.unit
                        label: qsTrId("AffiliateCommissionHistoryScreenDateLabelText")
                        value: entry.date
                    }

                    LabeledValue {
                        objectName: "commissionSource"
                        number: true
                        width: parent.unit
                        label: qsTrId("AffiliateCommissionHistoryScreenSourceLabelText")
                        value: entry.source
                    }

                    LabeledValue {
                        objectName: "commissionRatio"
                        number: true
                        width: parent.unit
                        label: qsTrId("AffiliateCommissionHistoryScreenRatioLabelText")
                        value: entry.ratio
                        valueColor: Theme.accent
                    }

                    LabeledValue {
                        objectName: "commissionAmount"
                        number: true
                        width: parent.unit
                        label: qsTrId("AffiliateCommissionHistoryScreenAmountLabelText")
                        value: entry.amount
                        valueColor: Theme.accent
                    }
                }

                Row {
                    spacing: 6

                    Text {
                        textFormat: Text.PlainText
                        anchors.baseline: commissionStatus.baseline
                        text: qsTrId("AffiliateCommissionHistoryScreenStatusLabelText")
                        color: Theme.inkMuted
                        font.pixelSize: Theme.fontSmall
                    }

                    Text {
                        id: commissionStatus
                        objectName: "commissionStatus"
                        textFormat: Text.PlainText
                        text: entry.statusText
                        color: entry.statusColor ? entry.statusColor : Theme.textPrimary
                        font.pixelSize: Theme.fontSmall
                    }
                }
            }
        }
    }
}
