import QtQuick
import QtQuick.Controls
import Solvanta

// Shows one list screen, found by its route in the route table, the way the dashboard hosts it as a tab page.
ApplicationWindow {
    id: window
    width: 420
    height: 860
    visible: true
    property string route: ""

    Loader {
        objectName: "screenLoader"
        anchors.fill: parent
        source: window.route !== "" ? AppScope.router.pageUrl(window.route) : ""
    }
}
