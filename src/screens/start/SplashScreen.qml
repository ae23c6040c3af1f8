import QtQuick
import Ostrel

// The first screen: the logo with what is happening under it, or the failure view with its two
// buttons and the support link. All logic is in SplashScreenState.
Rectangle {
    id: page

    required property Route route

    readonly property bool working: screenState.step === SplashScreenState.Loading || screenState.step === SplashScreenState.LoggingIntoExistingAccount
    readonly property bool failed: screenState.step === SplashScreenState.AccountLoggingFailed

    color: Theme.pageBackground

    SplashScreenState {
        id: screenState
        route: page.route
        objectName: "splashScreenState"
    }

    Column {
        anchors.centerIn: parent
        width: parent.width - 48
        visible: screenState.step !== SplashScreenState.Loaded

        LogoBadge {
            anchors.horizontalCenter: parent.horizontalCenter
            width: Theme.logoBadgeSizeLarge
            height: Theme.logoBadgeSizeLarge
            radius: Theme.radiusBadgeLarge
            logoSize: Theme.logoSize
            color: Qt.rgba(0.38, 0.66, 0.96, 0.12)
        }

        Item { width: 1; height: 24 }

        Column {
            width: parent.width
            visible: page.working

            Text {
                objectName: "splashStatusText"
                textFormat: Text.PlainText
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: screenState.step === SplashScreenState.Loading ? qsTrId("SplashScreenStatusTextLoading") : qsTrId("SplashScreenStatusTextLogging")
                font.pixelSize: Theme.fontTitle
                color: Theme.inkSplash
                // What the client is doing while it starts, for screen readers too.
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                Accessible.ignored: !visible
            }

            Item { width: 1; height: 24 }

            Spinner {
                objectName: "splashProgress"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 36
                height: 36
                visible: page.working
            }
        }

        // The failure view is built only when the checks failed, from its own file: the start compiles
        // neither it nor its buttons, and draws the logo and the spinner alone.
        Loader {
            width: parent.width
            active: page.failed
            Component.onCompleted: setSource("SplashFailureView.qml", { screenState: screenState })
        }
    }
}
