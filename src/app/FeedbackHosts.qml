import QtQuick
import Solvanta

// Feedback over every screen: warning bar, snack bars, toasts. Made by the first message, which
// is shown one turn of the event loop later so that its entrance plays like every later one.
Item {
    id: hosts
    property bool settled: false
    Timer {
        running: true
        interval: 0
        onTriggered: hosts.settled = true
    }

    WarningBarHost { anchors.fill: parent; settled: hosts.settled }
    SnackBarHost { anchors.fill: parent; settled: hosts.settled }
    ToastHost { anchors.fill: parent; settled: hosts.settled }
}
