import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Solvanta

// The bar at the top of the signed-in screens: the app bar colour over a shadow drawn straight
// beneath it. Material's own bar renders itself through an offscreen layer effect, which the
// software renderer cannot draw: the bar then vanishes.
ToolBar {
    id: bar
    // 0 draws the bar flat.
    property int elevation: 4
    property color color: AppColors.appBar

    Material.background: bar.color
    Material.foreground: AppColors.black

    background: Rectangle {
        implicitHeight: 48
        color: bar.color
        ElevationShadow {
            objectName: "barShadow"
            elevation: bar.elevation
            fullWidth: true
        }
    }
}
