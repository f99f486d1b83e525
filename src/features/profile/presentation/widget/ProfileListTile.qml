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
    // The entry's current value, before the arrow ("10 minutes").
    property string detail
    // An on/off entry: a switch in place of the arrow (set `checkable`).
    // Where the switch's knob stands, as a Switch tells its indicator.
    readonly property real visualPosition: tile.checked ? 1 : 0

    padding: 8
    focusPolicy: Qt.StrongFocus
    Accessible.name: tile.detail ? tile.label + ": " + tile.detail : tile.label
    Keys.onReturnPressed: tile.activate()
    Keys.onEnterPressed: tile.activate()

    // Enter does what a click does, a switch included.
    function activate() {
        if (tile.checkable) {
            tile.toggle()
            tile.toggled()
        }
        tile.clicked()
    }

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
        Label {
            visible: tile.detail !== ""
            text: tile.detail
            font.pixelSize: 14
            color: AppColors.black
        }
        AppIcon {
            visible: !tile.checkable
            name: "arrow_forward_ios"
            size: 16
        }
        SwitchIndicator {
            visible: tile.checkable
            control: tile
        }
    }
}
