import QtQuick
import Ostrel

// The splash screen's failure view: why the start stopped, try again, create a new account, the support
// link and the logs. The splash screen loads it only when the sign-in checks failed.
Column {
    id: view

    required property SplashScreenState screenState

    Text {
        objectName: "splashFailedText"
        textFormat: Text.PlainText
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: qsTrId("SplashScreenFailedToLoginToAccountText")
        font.pixelSize: Theme.fontTitle
        color: Theme.inkSplash
    }

    Item { width: 1; height: 24 }

    GradientButton {
        objectName: "splashTryAgainButton"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 220
        height: 42
        radius: Theme.radiusCard
        fontSize: Theme.fontField
        text: qsTrId("SplashScreenTryAgainButtonTitle")
        action: view.screenState.tryAgain
    }

    Item { width: 1; height: 48 }

    GradientButton {
        objectName: "splashCreateAccountButton"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 220
        height: 42
        radius: Theme.radiusCard
        fontSize: Theme.fontField
        text: qsTrId("SplashScreenCreateNewAccountButtonTitle")
        action: view.screenState.createNewAccount
    }

    Item { width: 1; height: 48 }

    TextLink {
        objectName: "splashSupportLink"
        anchors.horizontalCenter: parent.horizontalCenter
        text: qsTrId("MainScreenCustomerSupportButtonTitle")
        action: view.screenState.openSupportChat
    }

    TextLink {
        objectName: "splashLogsLink"
        anchors.horizontalCenter: parent.horizontalCenter
        text: qsTrId("SplashScreenShowLogsButtonTitle")
        action: view.screenState.openLogs
    }
}
