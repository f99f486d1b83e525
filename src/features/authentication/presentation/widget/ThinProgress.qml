import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Solvanta

// The thin progress indicator of the code buttons.
BusyIndicator {
    objectName: "buttonProgress"
    implicitWidth: 22
    implicitHeight: 22
    running: true
    Material.accent: AppColors.cardColor
}
