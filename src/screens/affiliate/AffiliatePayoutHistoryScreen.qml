import QtQuick
import Ostrel

// The user's payout requests: the shared history list with one card per payout.
HistoryList {
    id: screen

    history: screenState
    title: qsTrId("AffiliatePayoutHistoryScreenAppBarTitle")

    AffiliatePayoutHistoryScreenState {
        id: screenState
        route: screen.route
        objectName: "affiliatePayoutHistoryScreenState"
    }

    delegate: HistoryEntry {
        id: entry

        required property string title
        required property string time
        required property string account
        required property string bank
        required property string payee
        required property string statusText
        required property string statusColor
        required property string amount

        // qmllint disable unqualified
        // The delegate reads the header texts from the screen's state, an id of this file.
        history: screenState
        // qmllint enable unqualified
        emptyText: qsTrId("AffiliatePayoutHistoryScreenNoPayoutsText")

        BoxWithShadows {
            id: payoutCard
            width: parent.width
            objectName: "payoutCard"
            radius: Theme.radiusCard
            padding: Theme.spacingMedium

            Column {
                width: parent.width
                spacing: 12

                Text {
                    objectName: "payoutTitle"
                    textFormat: Text.PlainText
                    width: parent.width
                    text: entry.title
                    color: Theme.ink
                    font.pixelSize: Theme.fontButton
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
                            value: entry.time
                        }

                        LabeledValue {
                            width: parent.width - 12
                            label: qsTrId("AffiliatePayoutHistoryScreenAccountLabelText")
                            value: entry.account
                        }

                        Column {
                            spacing: 2

                            Text {
                                textFormat: Text.PlainText
                                text: qsTrId("AffiliatePayoutHistoryScreenStatusLabelText")
                                color: Theme.inkMuted
                                font.pixelSize: Theme.fontFootnote
                            }

                            Text {
                                objectName: "payoutStatus"
                                textFormat: Text.PlainText
                                text: entry.statusText
                                color: entry.statusColor ? entry.statusColor : Theme.textPrimary
                                font.pixelSize: Theme.fontSmall
                            }
                        }
                    }

                    Column {
                        width: parent.width / 3
                        spacing: 10

                        LabeledValue {
                            width: parent.width
                            label: qsTrId("AffiliatePayoutHistoryScreenBankLabelText")
                            value: entry.bank
                        }

                        LabeledValue {
                            width: parent.width
                            label: qsTrId("AffiliatePayoutHistoryScreenPayeeLabelText")
                            value: entry.payee
                        }
                    }
                }

                Rectangle {
                    width: parent.width
                    height: 1
                    color: Theme.divider
                }

                Row {
                    anchors.right: parent.right
                    spacing: 6

                    Text {
                        textFormat: Text.PlainText
                        anchors.baseline: payoutAmount.baseline
                        text: qsTrId("AffiliatePayoutHistoryScreenAmountLabelText")
                        color: Theme.inkMuted
                        font.pixelSize: Theme.fontCaption
                    }

                    Text {
                        id: payoutAmount
                        objectName: "payoutAmount"
                        textFormat: Text.PlainText
                        text: entry.amount
                        color: Theme.accent
                        font.pixelSize: Theme.fontButton
                        font.weight: Font.Medium
                    }
                }
            }
        }
    }
}
