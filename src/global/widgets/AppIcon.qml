import QtQuick
import Solvanta

// A Material icon by its ligature name ("dashboard", "calendar_month").
Text {
    property string name
    property int size: 24
    text: name
    font.family: "Material Icons"
    font.pixelSize: size
    color: AppColors.black
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    Accessible.ignored: true
}
