import QtQuick
import QtQuick.Controls
import Solvanta

// Shows one list screen, chosen by name, the way the dashboard hosts it as a tab page.
ApplicationWindow {
    id: window
    width: 420
    height: 860
    visible: true
    property string screen: ""

    Loader {
        objectName: "screenLoader"
        anchors.fill: parent
        sourceComponent: window.screen === "OnGoingSessionScreen" ? onGoing
                       : window.screen === "CompletedSessionScreen" ? completed
                       : window.screen === "ExecutiveOngoingSessionScreen" ? board
                       : window.screen === "ExecutiveCompletedSessionScreen" ? completedBoard
                       : window.screen === "ExecutiveCancelledSessionScreen" ? cancelledBoard
                       : null
    }
    Component { id: onGoing; OnGoingSessionScreen { } }
    Component { id: completed; CompletedSessionScreen { } }
    Component { id: board; ExecutiveOngoingSessionScreen { } }
    Component { id: completedBoard; ExecutiveCompletedSessionScreen { } }
    Component { id: cancelledBoard; ExecutiveCancelledSessionScreen { } }
}
