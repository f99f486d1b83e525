import QtQuick
import QtQuick.Controls.Material
import Solvanta

// The surface of a dialog, menu, drop-down list or drawer, with its shadow drawn straight beneath
// it. Material's own popup backgrounds draw surface and shadow through an offscreen layer; under
// software rendering that layer is sampled off the pixel grid and leaves light fringes beside two
// corners of the surface, and the layer costs a texture larger than the popup.
// The pop-up it is the surface of is drawn at the page's scale.
Rectangle {
    id: surface
    property int elevation: 24
    property alias fullHeight: shadow.fullHeight

    radius: 2
    color: surface.Material.dialogColor

    ElevationShadow {
        id: shadow
        elevation: surface.elevation
    }
    PopupScale { background: surface }
}
