import QtQuick
import Ostrel

// Binds the account to the referral code of whoever invited the user; the shared form does the rest.
ReferralCodeForm {
    id: page

    namePrefix: "bindReferralCode"
    appBarTitle: qsTrId("BindReferralCodeScreenAppBarTitle")
    bodyTitle: qsTrId("BindReferralCodeScreenBodyTitle")
    hint: qsTrId("BindReferralCodeScreenCodeInputHintText")
    buttonTitle: qsTrId("BindReferralCodeScreenBindButtonTitle")
    showsProgress: true
    formState: BindReferralCodeScreenState {
        route: page.route
        objectName: "bindReferralCodeScreenState"
    }
}
