import QtQuick
import QtQuick.Templates as T
import Solvanta

// Marks the control that holds the keyboard focus: Material only tints it, which is hard to see
// on the coloured cards and bars.
Rectangle {
    id: ring
    readonly property T.Control control: ring.parent as T.Control

    anchors.fill: parent
    anchors.margins: 2
    radius: 4
    color: "transparent"
    border.width: 2
    border.color: AppColors.primary
    visible: ring.control !== null && ring.control.visualFocus
}
