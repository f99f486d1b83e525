import QtQuick
import QtQuick.Controls

ApplicationWindow {
    width: 420
    height: 860
    visible: true
    Label {
        anchors.centerIn: parent
        text: "Bare"
    }
}
