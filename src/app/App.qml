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

    // Feedback over every screen: warning bar, snack bars, toasts. The splash shows none of it,
    // so it is made after the splash's first frame (with the icon font and the connectivity probes).
    Loader {
        objectName: "feedbackHosts"
        anchors.fill: parent
        z: 1000
        active: FirstFrameGate.passed
        sourceComponent: Item {
            WarningBarHost { anchors.fill: parent }
            SnackBarHost { anchors.fill: parent }
            ToastHost { anchors.fill: parent }
        }
    }

    DesktopShortcuts { navigator: navigator }
    Shortcut {
        sequences: ["Esc", "Alt+Left", "Back"]
        context: Qt.ApplicationShortcut
        onActivated: navigator.handleBack()
    }
    TapHandler {
        acceptedButtons: Qt.BackButton
        onTapped: navigator.handleBack()
    }

    // Closing the window is the top page's back action; the dashboard asks before leaving.
    onClosing: (close) => {
        if (!navigator.leaving) {
            close.accepted = false
            navigator.handleBack()
        }
    }
}
