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

    // While locked the screens leave the window (not drawn, not read out, no tab stop; their
    // pages stay as they are) and the dialogs and menus over them close unanswered. The control
    // that had the keys gets them back on unlock.
    LockScreenModel {
        id: lock
        property Item focusedBefore: null
        onLockedChanged: {
            if (lock.locked) {
                lock.focusedBefore = window.activeFocusItem
                PopupRegistry.closeAll()
            } else {
                refocus.start()
            }
        }
    }
    // Once the screens are back in the window.
    Timer {
        id: refocus
        interval: 0
        onTriggered: {
            if (lock.focusedBefore)
                lock.focusedBefore.forceActiveFocus()
            lock.focusedBefore = null
        }
    }
    // Made the first time it is needed, as start-up has no use for it.
    Loader {
        objectName: "lockLoader"
        active: lock.locked
        Component.onCompleted: setSource("../features/authentication/presentation/screen/LockScreen.qml", { model: lock })
    }

    Item {
        id: screens
        objectName: "screens"
        parent: lock.locked ? null : window.contentItem
        visible: !lock.locked
        width: window.contentItem.width
        height: window.contentItem.height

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

        // Feedback over every screen, at the page's scale. Neither the splash nor a quiet session
        // needs it, so it is made when the first message comes, and kept.
        ResponsiveViewWrapper {
            anchors.fill: parent
            z: 1000
            Loader {
                id: feedback
                objectName: "feedbackHosts"
                anchors.fill: parent
                active: false
                source: "FeedbackHosts.qml"
                readonly property bool wanted: AppWarningBar.queue.showing || AppSnackBar.queue.showing
                                               || AppToast.queue.showing
                onWantedChanged: if (wanted) feedback.active = true
                Component.onCompleted: if (wanted) feedback.active = true
            }
        }

        // Tool tips are one pop-up shared by every control; it is drawn at the page's scale like
        // the others. Made after the first frame, which has no tool tip to show.
        PopupScale {
            background: FirstFrameGate.passed ? screens.ToolTip.toolTip.background : null
        }
    }

    // The keys are not needed before the splash's first frame, and making them then would cost
    // that frame a look-up of every enumeration of the Qt namespace.
    Loader {
        id: shortcuts
        anchors.fill: parent
        readonly property bool wanted: FirstFrameGate.passed
        function make() {
            if (wanted && !item)
                setSource("DesktopShortcuts.qml", { navigator: navigator, lock: lock })
        }
        onWantedChanged: make()
        Component.onCompleted: make()
    }

    // Closing the window is the top page's back action; the dashboard asks before leaving. A
    // locked app just closes: nothing beneath the lock may ask.
    onClosing: (close) => {
        if (!navigator.leaving && !lock.locked) {
            close.accepted = false
            navigator.handleBack()
        }
    }
}
