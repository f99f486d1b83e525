import QtQuick
import QtQuick.Controls
import Solvanta

// One list screen, found by its route in the route table, in a phone-sized window.
ApplicationWindow {
    id: window
    width: 420
    height: 860
    visible: true
    property string route: ""

    Loader {
        anchors.fill: parent
        source: window.route !== "" ? AppScope.router.pageUrl(window.route) : ""
    }
}
