import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Controls.Material.impl
import QtQuick.Layouts
import Solvanta

// One entry of the profile menu: its icon, the label and a small forward arrow, on a transparent
// surface whose tap splash keeps within the app's corner radius.
ItemDelegate {
    id: tile
    property string iconName
    property string label

    padding: 8
    focusPolicy: Qt.StrongFocus
    Accessible.name: tile.label
    Keys.onReturnPressed: tile.clicked()
    Keys.onEnterPressed: tile.clicked()

    background: Rectangle {
        implicitHeight: 48
        radius: AppColors.borderRadius
        color: "transparent"
        Ripple {
            clipRadius: AppColors.borderRadius
            width: parent.width
            height: parent.height
            pressed: tile.pressed
            anchor: tile
            active: tile.down || tile.visualFocus || tile.hovered
            color: tile.Material.rippleColor
        }
    }
    contentItem: RowLayout {
        spacing: 16
        AppIcon {
            name: tile.iconName
        }
        Label {
            text: tile.label
            font.pixelSize: 16
            color: AppColors.black
            Layout.fillWidth: true
        }
        AppIcon {
            name: "arrow_forward_ios"
            size: 16
        }
    }
}
