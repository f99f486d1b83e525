import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Solvanta

ApplicationWindow {
    id: window
    objectName: "appWindow"
    width: 420
    height: 860
    visible: true
    title: "Solvanta"

    Material.theme: Material.Light
    Material.primary: AppColors.primary
    Material.accent: AppColors.primary
    Material.background: AppColors.background
    Material.foreground: AppColors.black

    Behavior on color { ColorAnimation { duration: 200 } }
    color: AppColors.background

    MonitorConnectionView {
        anchors.fill: parent
        ResponsiveBreakPointWrapper {
            anchors.fill: parent
            AppNavigator {
                id: navigator
                anchors.fill: parent
            }
        }
    }

    // Feedback over every screen. Neither the splash nor a quiet session needs it, so it is made
    // when the first message comes, and kept.
    Loader {
        id: feedback
        objectName: "feedbackHosts"
        anchors.fill: parent
        z: 1000
        active: false
        source: "FeedbackHosts.qml"
        readonly property bool wanted: AppWarningBar.queue.showing || AppSnackBar.queue.showing
                                       || AppToast.queue.showing
        onWantedChanged: if (wanted) feedback.active = true
        Component.onCompleted: if (wanted) feedback.active = true
    }

    // The keys are not needed before the splash's first frame, and making them then would cost
    // that frame a look-up of every enumeration of the Qt namespace.
    Loader {
        id: shortcuts
        anchors.fill: parent
        readonly property bool wanted: FirstFrameGate.passed
        function make() {
            if (wanted && !item)
                setSource("DesktopShortcuts.qml", { navigator: navigator })
        }
        onWantedChanged: make()
        Component.onCompleted: make()
    }

    // Closing the window is the top page's back action; the dashboard asks before leaving.
    onClosing: (close) => {
        if (!navigator.leaving) {
            close.accepted = false
            navigator.handleBack()
        }
    }
}
