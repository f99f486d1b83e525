import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Solvanta

// dateFieldBox: a tappable box on the focus colour with a thin black border, a calendar icon and
// the date in bold black, scaled down to fit.
AbstractButton {
    id: box
    property string dateText
    property string accessibleName

    implicitHeight: 48
    implicitWidth: 120
    padding: 8
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.Button
    Accessible.name: box.accessibleName + " " + box.dateText
    Keys.onReturnPressed: box.clicked()
    Keys.onEnterPressed: box.clicked()

    background: Rectangle {
        color: AppColors.focusColor
        // Half a unit: one device pixel on dense screens, the thinnest line on others.
        border.width: box.visualFocus ? 2 : Math.max(0.5, 1 / Screen.devicePixelRatio)
        border.color: AppColors.black
    }
    contentItem: RowLayout {
        spacing: 4
        AppIcon {
            name: "calendar_today"
            size: 20
        }
        Text {
            objectName: "dateText"
            text: box.dateText
            color: AppColors.black
            font.bold: true
            font.pixelSize: 16
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 6
            verticalAlignment: Text.AlignVCenter
            Layout.fillWidth: true
            Layout.fillHeight: true
        }
    }
}
