import QtQuick
import Ostrel

// The commissions earned: the shared history list, a header with their total and one card per
// commission.
HistoryList {
    id: screen

    readonly property color accent: "#2196F3"

    history: screenState
    title: qsTrId("AffiliateCommissionHistoryScreenAppBarTitle")
    emptyText: qsTrId("AffiliateCommissionHistoryScreenNoCommissionText")

    AffiliateCommissionHistoryScreenState {
        id: screenState
        objectName: "affiliateCommissionHistoryScreenState"
    }

    card: Component {
        BoxWithShadows {
            id: commissionCard

            property var entry: ({})

            objectName: "commissionCard"
            radius: 8
            padding: 16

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
                        sourceSize: Qt.size(40, 40)
                        fillMode: Image.PreserveAspectFit
                    }

                    Text {
                        objectName: "commissionName"
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - 30
                        text: commissionCard.entry.name ?? ""
                        color: "#2D3A4F"
                        font.pixelSize: 18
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
                        value: commissionCard.entry.date ?? ""
                    }

                    LabeledValue {
                        objectName: "commissionSource"
                        width: parent.unit
                        label: qsTrId("AffiliateCommissionHistoryScreenSourceLabelText")
                        value: commissionCard.entry.source ?? ""
                    }

                    LabeledValue {
                        objectName: "commissionRatio"
                        width: parent.unit
                        label: qsTrId("AffiliateCommissionHistoryScreenRatioLabelText")
                        value: commissionCard.entry.ratio ?? ""
                        valueColor: screen.accent
                    }

                    LabeledValue {
                        objectName: "commissionAmount"
                        width: parent.unit
                        label: qsTrId("AffiliateCommissionHistoryScreenAmountLabelText")
                        value: commissionCard.entry.amount ?? ""
                        valueColor: screen.accent
                    }
                }

                Row {
                    spacing: 6

                    Text {
                        anchors.baseline: commissionStatus.baseline
                        text: qsTrId("AffiliateCommissionHistoryScreenStatusLabelText")
                        color: "#8A94A6"
                        font.pixelSize: 13
                    }

                    Text {
                        id: commissionStatus
                        objectName: "commissionStatus"
                        text: commissionCard.entry.statusText ?? ""
                        color: commissionCard.entry.statusColor ? commissionCard.entry.statusColor : "#212121"
                        font.pixelSize: 13
                    }
                }
            }
        }
    }
}
