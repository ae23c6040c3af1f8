import QtQuick
import Ostrel

// The user's payout requests: the shared history list with one card per payout.
HistoryList {
    id: screen

    readonly property color accent: "#2196F3"

    history: screenState
    title: qsTrId("AffiliatePayoutHistoryScreenAppBarTitle")
    emptyText: qsTrId("AffiliatePayoutHistoryScreenNoPayoutsText")

    AffiliatePayoutHistoryScreenState {
        id: screenState
        objectName: "affiliatePayoutHistoryScreenState"
    }

    card: Component {
        BoxWithShadows {
            id: payoutCard

            property var entry: ({})

            objectName: "payoutCard"
            radius: 8
            padding: 16

            Column {
                width: parent.width
                spacing: 12

                Text {
                    objectName: "payoutTitle"
                    width: parent.width
                    text: payoutCard.entry.title ?? ""
                    color: "#2D3A4F"
                    font.pixelSize: 18
                    font.weight: Font.Medium
                    elide: Text.ElideRight
                }

                Row {
                    width: parent.width

                    Column {
                        width: parent.width * 2 / 3
                        spacing: 10

                        LabeledValue {
                            width: parent.width - 12
                            label: qsTrId("AffiliatePayoutHistoryScreenTimeLabelText")
                            value: payoutCard.entry.time ?? ""
                        }

                        LabeledValue {
                            width: parent.width - 12
                            label: qsTrId("AffiliatePayoutHistoryScreenAccountLabelText")
                            value: payoutCard.entry.account ?? ""
                        }

                        Column {
                            spacing: 2

                            Text {
                                text: qsTrId("AffiliatePayoutHistoryScreenStatusLabelText")
                                color: "#8A94A6"
                                font.pixelSize: 12
                            }

                            Text {
                                objectName: "payoutStatus"
                                text: payoutCard.entry.statusText ?? ""
                                color: payoutCard.entry.statusColor ? payoutCard.entry.statusColor : "#212121"
                                font.pixelSize: 13
                            }
                        }
                    }

                    Column {
                        width: parent.width / 3
                        spacing: 10

                        LabeledValue {
                            width: parent.width
                            label: qsTrId("AffiliatePayoutHistoryScreenBankLabelText")
                            value: payoutCard.entry.bank ?? ""
                        }

                        LabeledValue {
                            width: parent.width
                            label: qsTrId("AffiliatePayoutHistoryScreenPayeeLabelText")
                            value: payoutCard.entry.payee ?? ""
                        }
                    }
                }

                Rectangle {
                    width: parent.width
                    height: 1
                    color: "#E8EEF8"
                }

                Row {
                    anchors.right: parent.right
                    spacing: 6

                    Text {
                        anchors.baseline: payoutAmount.baseline
                        text: qsTrId("AffiliatePayoutHistoryScreenAmountLabelText")
                        color: "#8A94A6"
                        font.pixelSize: 14
                    }

                    Text {
                        id: payoutAmount
                        objectName: "payoutAmount"
                        text: payoutCard.entry.amount ?? ""
                        color: screen.accent
                        font.pixelSize: 18
                        font.weight: Font.Medium
                    }
                }
            }
        }
    }
}
