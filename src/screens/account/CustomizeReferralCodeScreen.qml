import QtQuick
import Ostrel

// Replaces the account's referral code by one of the user's choice; the shared form does the rest.
ReferralCodeForm {
    id: page

    namePrefix: "customizeReferralCode"
    appBarTitle: qsTrId("CustomizeCodeScreenAppBarTitle")
    bodyTitle: qsTrId("CustomizeCodeScreenBodyTitle")
    hint: qsTrId("CustomizeCodeScreenNewCodeInputHintText")
    buttonTitle: qsTrId("CustomizeCodeScreenConfirmButtonTitle")
    formState: CustomizeReferralCodeScreenState {
        route: page.route
        objectName: "customizeReferralCodeScreenState"
    }
}
