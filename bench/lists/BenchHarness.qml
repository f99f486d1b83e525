import QtQuick
import QtQuick.Controls
import Solvanta

// One list screen in a phone-sized window.
ApplicationWindow {
    id: window
    width: 420
    height: 860
    visible: true
    property string screen: ""

    Loader {
        anchors.fill: parent
        sourceComponent: window.screen === "OnGoingSessionScreen" ? onGoing
                       : window.screen === "ExecutiveOngoingSessionScreen" ? board
                       : null
    }
    Component { id: onGoing; OnGoingSessionScreen { } }
    Component { id: board; ExecutiveOngoingSessionScreen { } }
}
