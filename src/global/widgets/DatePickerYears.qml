pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Solvanta

// The date picker's year list, one entry per year of its range. Only the years in view are
// made, so a range of hundreds of thousands of years opens at once.
GridView {
    id: years
    required property DatePickerModel picker
    // Opens on the shown year once the list has both its years and its width.
    readonly property bool laidOut: count > 0 && width > 0

    objectName: "pickerYears"
    clip: true
    cellWidth: width / 3
    cellHeight: 48
    model: years.picker.yearsShown ? years.picker.yearCount : 0
    onLaidOutChanged: if (laidOut) positionViewAtIndex(years.picker.shownYear - years.picker.firstYear, GridView.Center)

    delegate: AbstractButton {
        id: yearCell
        required property int index
        readonly property int year: years.picker.firstYear + index
        readonly property bool current: year === years.picker.shownYear
        objectName: "year_" + year
        width: years.cellWidth
        height: years.cellHeight
        focusPolicy: Qt.TabFocus
        Accessible.name: String(year)
        onClicked: years.picker.showYear(year)
        Keys.onReturnPressed: years.picker.showYear(year)
        Keys.onEnterPressed: years.picker.showYear(year)
        background: Rectangle {
            anchors.centerIn: parent
            width: 72
            height: 36
            radius: 18
            color: yearCell.current ? AppColors.primary : "transparent"
        }
        contentItem: Label {
            text: yearCell.year
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font.pixelSize: 16
            color: yearCell.current ? AppColors.white : Material.foreground
        }
    }
}
