import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Solvanta

// The body of the date picker: the shown month with its arrows, the week days and the days,
// only those from the first to the last date selectable. The week starts as the app's locale
// (English, United States) has it.
ColumnLayout {
    id: calendar
    required property DatePickerModel picker

    spacing: 0

    RowLayout {
        Layout.fillWidth: true
        Layout.leftMargin: 16
        Layout.rightMargin: 8
        Layout.topMargin: 8
        // The month's title opens the year list, for ranges of many years.
        ToolButton {
            id: yearButton
            objectName: "pickerYearButton"
            focusPolicy: Qt.StrongFocus
            Accessible.name: "Choose year, " + calendar.picker.monthTitle
            onClicked: calendar.picker.toggleYears()
            contentItem: RowLayout {
                spacing: 4
                Label {
                    objectName: "pickerMonth"
                    text: calendar.picker.monthTitle
                    font.pixelSize: 14
                    font.weight: Font.Medium
                }
                AppIcon {
                    name: calendar.picker.yearsShown ? "arrow_drop_up" : "arrow_drop_down"
                    size: 20
                }
            }
        }
        Item { Layout.fillWidth: true }
        IconButton {
            objectName: "previousMonth"
            visible: !calendar.picker.yearsShown
            enabled: calendar.picker.canShowPrevious
            label: "Previous month"
            iconName: "chevron_left"
            onClicked: calendar.picker.showPrevious()
        }
        IconButton {
            objectName: "nextMonth"
            visible: !calendar.picker.yearsShown
            enabled: calendar.picker.canShowNext
            label: "Next month"
            iconName: "chevron_right"
            onClicked: calendar.picker.showNext()
        }
    }
    DatePickerYears {
        picker: calendar.picker
        visible: calendar.picker.yearsShown
        Layout.fillWidth: true
        Layout.preferredHeight: 6 * 40 + 24
        Layout.leftMargin: 8
        Layout.rightMargin: 8
    }
    DayOfWeekRow {
        visible: !calendar.picker.yearsShown
        Layout.fillWidth: true
        Layout.leftMargin: 8
        Layout.rightMargin: 8
        // qmllint disable unqualified
        delegate: Label {
            text: model.shortName.charAt(0)
            horizontalAlignment: Text.AlignHCenter
            color: Material.hintTextColor
            font.pixelSize: 12
        }
    }
    MonthGrid {
        id: grid
        objectName: "pickerGrid"
        visible: !calendar.picker.yearsShown
        month: calendar.picker.shownMonth
        year: calendar.picker.shownYear
        Layout.fillWidth: true
        // Six weeks of 40-high days; the grid does not size itself from its delegates.
        Layout.preferredHeight: 6 * 40
        Layout.leftMargin: 8
        Layout.rightMargin: 8
        // The grid takes the mouse itself; its date goes straight back to C++ (no JS date reading).
        onClicked: (date) => calendar.picker.selectDate(date)
        // The calendar views of Qt 6.4 hand their delegates the day through a context `model`,
        // so this file cannot use bound components or required properties, and the delegates
        // reach `model` and the calendar unqualified.
        // qmllint disable unqualified
        delegate: AbstractButton {
            id: cell
            readonly property var day: model
            readonly property bool inMonth: cell.day.month === grid.month
            readonly property bool selectable: inMonth && calendar.picker.isSelectable(cell.day.year, cell.day.month, cell.day.day)
            readonly property bool selected: inMonth && calendar.picker.hasSelection
                                             && calendar.picker.isSelected(cell.day.year, cell.day.month, cell.day.day)
            objectName: inMonth ? "day_" + cell.day.year + "_" + (cell.day.month + 1) + "_" + cell.day.day : ""
            visible: inMonth
            enabled: selectable
            implicitWidth: 40
            implicitHeight: 40
            focusPolicy: Qt.TabFocus
            Accessible.name: Qt.formatDate(new Date(cell.day.year, cell.day.month, cell.day.day), "d MMMM yyyy")
            onClicked: calendar.picker.select(cell.day.year, cell.day.month, cell.day.day)
            background: Rectangle {
                anchors.centerIn: parent
                width: 36
                height: 36
                radius: 18
                color: cell.selected ? AppColors.primary : "transparent"
                border.width: cell.day.today && !cell.selected ? 1 : 0
                border.color: AppColors.primary
            }
            contentItem: Label {
                text: cell.day.day
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                font.pixelSize: 14
                color: cell.selected ? AppColors.white
                     : !cell.selectable ? Material.hintTextColor
                     : cell.day.today ? AppColors.primary : Material.foreground
            }
        }
    }
    // qmllint enable unqualified
}
