import QtQuick
import QtQuick.Controls

// Centred: a linear progress bar, or the circular indicator.
Item {
    id: loading

    property bool isLinear: false

    implicitWidth: isLinear ? 200 : 48
    implicitHeight: 48

    ProgressBar {
        objectName: "linearProgress"
        visible: loading.isLinear
        anchors.centerIn: parent
        width: parent.width
        indeterminate: true
    }
    BusyIndicator {
        objectName: "circularProgress"
        visible: !loading.isLinear
        running: visible
        anchors.centerIn: parent
    }
}
