import QtQuick
import Ostrel

// The people who joined through the user's code: the shared history list, a header with their total and
// one card per agent.
HistoryList {
    id: screen

    history: screenState
    title: qsTrId("AffiliateAgentDetailsScreenAppBarTitle")
    emptyText: qsTrId("AffiliateAgentDetailsScreenNoAffiliatesText")

    AffiliateAgentDetailsScreenState {
        id: screenState
        objectName: "affiliateAgentDetailsScreenState"
    }

    card: Component {
        BoxWithShadows {
            id: agentCard

            property var entry: ({})

            objectName: "agentCard"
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
                        objectName: "agentName"
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - 30
                        text: agentCard.entry.name ?? ""
                        color: "#2D3A4F"
                        font.pixelSize: 18
                        font.weight: Font.Medium
                        elide: Text.ElideRight
                    }
                }

                Row {
                    width: parent.width

                    LabeledValue {
                        width: parent.width - 60
                        label: qsTrId("AffiliateAgentDetailsScreenRegistrationDateLabelText")
                        value: agentCard.entry.date ?? ""
                    }

                    LabeledValue {
                        objectName: "agentSource"
                        width: 60
                        label: qsTrId("AffiliateAgentDetailsScreenSourceLabelText")
                        value: agentCard.entry.source ?? ""
                        maximumLineCount: 2
                    }
                }
            }
        }
    }
}
