import QtQuick
import Ostrel

// The people who joined through the user's code: the shared history list, a header with their total and
// one card per agent.
HistoryList {
    id: screen

    history: screenState
    title: qsTrId("AffiliateAgentDetailsScreenAppBarTitle")

    AffiliateAgentDetailsScreenState {
        id: screenState
        route: screen.route
        objectName: "affiliateAgentDetailsScreenState"
    }

    delegate: HistoryEntry {
        id: entry

        required property string name
        required property string date
        required property string source

        // qmllint disable unqualified
        // The delegate reads the header texts from the screen's state, an id of this file.
        history: screenState
        // qmllint enable unqualified
        emptyText: qsTrId("AffiliateAgentDetailsScreenNoAffiliatesText")

        BoxWithShadows {
            id: agentCard
            width: parent.width
            objectName: "agentCard"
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
                        objectName: "agentName"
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

                    LabeledValue {
                        width: parent.width - 60
                        label: qsTrId("AffiliateAgentDetailsScreenRegistrationDateLabelText")
                        value: entry.date
                    }

                    LabeledValue {
                        objectName: "agentSource"
                        width: 60
                        label: qsTrId("AffiliateAgentDetailsScreenSourceLabelText")
                        value: entry.source
                        maximumLineCount: 2
                    }
                }
            }
        }
    }
}
