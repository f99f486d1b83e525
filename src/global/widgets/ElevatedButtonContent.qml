pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Solvanta

// What an ElevatedButtonWidget shows: its label, or its child (by default a small progress
// indicator in the card colour) while its action runs.
Item {
    id: content
    property string text
    property font font
    property Component child: null
    property bool busy: false

    implicitWidth: label.implicitWidth
    implicitHeight: Math.max(label.implicitHeight, 24)

    Label {
        id: label
        objectName: "buttonLabel"
        anchors.centerIn: parent
        visible: !childLoader.active
        text: content.text
        font: content.font
        color: AppColors.white
    }
    ComponentHost {
        id: childLoader
        objectName: "buttonChild"
        anchors.centerIn: parent
        active: content.child !== null || content.busy
        sourceComponent: content.child !== null ? content.child : progress
    }
    Component {
        id: progress
        BusyIndicator {
            objectName: "buttonProgress"
            implicitWidth: 28
            implicitHeight: 28
            running: true
            Material.accent: AppColors.cardColor
        }
    }
}
